/*
 * Reads and drives the list controls of another process for the end-to-end driver. Every message
 * goes through SendBounded with a one-minute limit. List boxes are read with messages the system
 * carries across processes itself. List-view messages that take a pointer get a RemoteBlock
 * instead: an LVITEMA, followed by a text buffer when reading, is allocated in the target process
 * and written there. The message names that address, the answer is read back, and the block is
 * freed when it leaves scope.
 */
#include "Driver.h"

#include "editor/win32/ControlIds.h"

#include <commctrl.h>

#include <optional>

namespace qv::e2e {
namespace {

constexpr UINT MessageTimeoutMs = 60000;
// The room for one cell's text. A text of CellBytes characters or more fails the read rather than
// coming back cut short.
constexpr std::size_t CellBytes = 4096;

// False on a time-out or a failed send; `result` holds the control's answer only when this returns
// true.
bool SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result) {
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, MessageTimeoutMs,
                               &result) != 0;
}

// Memory in another process, for the list messages whose results the control writes there.
class RemoteBlock {
  public:
    // If OpenProcess or VirtualAllocEx fails, address_ stays null and the block tests false. Every
    // caller checks this before use.
    RemoteBlock(HWND window, std::size_t size) : size_(size) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               processId);
        if (process_)
            address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    // The memory is released before the handle is closed, because VirtualFreeEx needs that handle.
    ~RemoteBlock() {
        if (address_)
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_)
            CloseHandle(process_);
    }
    // Not copyable, so the remote memory and the handle are never released twice.
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    explicit operator bool() const { return address_ != nullptr; }
    // A pointer in the other process's address space. It is only named in messages or passed to
    // Read and Write, never dereferenced here.
    char* Address(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
    bool Write(const void* data, std::size_t size) const {
        return WriteProcessMemory(process_, address_, data, size, nullptr) != 0;
    }
    // The bounds check keeps reads inside the block. For example, a list-view cell reads `length`
    // bytes at offset sizeof(LVITEMA); with length below CellBytes, that fits the block of
    // sizeof(LVITEMA) + CellBytes.
    bool Read(std::size_t offset, void* data, std::size_t size) const {
        return offset + size <= size_ &&
               ReadProcessMemory(process_, Address(offset), data, size, nullptr) != 0;
    }

  private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    std::size_t size_;
};

// The import wizard's list is a list box; the editor's lists are list views.
bool IsListBox(HWND list) {
    char name[64] = {};
    GetClassNameA(list, name, sizeof name);
    return lstrcmpiA(name, "ListBox") == 0;
}

// The system carries a list box's texts across processes itself (the wizard's list keeps
// LBS_HASSTRINGS so that it does), in wide characters as Wine passes them between processes;
// they come back in UTF-8, the code page of both programs.
bool ReadListBoxRows(HWND list, std::string& rows) {
    DWORD_PTR count = 0;
    if (!SendBounded(list, LB_GETCOUNT, 0, 0, count))
        return false;
    rows.clear();
    std::wstring cell(CellBytes, L'\0');
    std::string text(CellBytes * 2, '\0');
    for (DWORD_PTR row = 0; row < count; ++row) {
        DWORD_PTR length = 0;
        // LB_GETTEXTLEN is asked first, so a row too long for `cell` is refused before the system
        // writes its text there.
        if (!SendMessageTimeoutW(list, LB_GETTEXTLEN, row, 0, SMTO_NORMAL, MessageTimeoutMs,
                                 &length) ||
            length >= CellBytes ||
            !SendMessageTimeoutW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(cell.data()),
                                 SMTO_NORMAL, MessageTimeoutMs, &length) ||
            length >= CellBytes)
            return false;
        // Converts exactly `length` wide characters, with no terminator. If conversion fails, the
        // row is left empty but still gets its line break.
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, cell.data(), static_cast<int>(length), text.data(),
                                static_cast<int>(text.size()), nullptr, nullptr);
        rows.append(text.data(), bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
        rows += '\n';
    }
    return true;
}

} // namespace

std::optional<int> EditorCommandId(const std::string& name) {
    return qv::win32::FindControlId(qv::ids::QvdevControls, name);
}

bool SelectListRow(HWND list, int row) {
    if (IsListBox(list)) {
        DWORD_PTR selected = 0;
        // LB_SETCURSEL answers with the index it selected, so any other answer, such as for a row
        // out of range, counts as a failure.
        return SendBounded(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0, selected) &&
               static_cast<int>(selected) == row;
    }
    RemoteBlock block(list, sizeof(LVITEMA));
    if (!block)
        return false;
    // The first send has state 0 under the mask and targets item -1, that is every row. It clears
    // the selection and focus everywhere, so only `row` holds them after the second send.
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    DWORD_PTR done = 0;
    if (!block.Write(&item, sizeof item) ||
        !SendBounded(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(block.Address()), done))
        return false;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    return block.Write(&item, sizeof item) &&
           SendBounded(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(block.Address()), done) &&
           done != 0;
}

int ListRowCount(HWND list) {
    DWORD_PTR count = 0;
    return SendBounded(list, IsListBox(list) ? LB_GETCOUNT : LVM_GETITEMCOUNT, 0, 0, count)
               ? static_cast<int>(count)
               : -1;
}

int ListRowOverlay(HWND list, int row) {
    DWORD_PTR state = 0;
    // The mask goes in lParam and the state comes back as the result, so no remote memory is
    // needed. The overlay index sits in bits 8 to 11: a state of 0x0200 gives overlay 2.
    if (!SendBounded(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_OVERLAYMASK, state))
        return -1;
    return static_cast<int>((state & LVIS_OVERLAYMASK) >> 8);
}

bool ReadListRows(HWND list, std::string& rows) {
    if (IsListBox(list))
        return ReadListBoxRows(list, rows);
    DWORD_PTR count = 0;
    DWORD_PTR columns = 0;
    DWORD_PTR header = 0;
    // The column count comes from the header control, so a list view that reports no header fails
    // the read.
    if (!SendBounded(list, LVM_GETITEMCOUNT, 0, 0, count) ||
        !SendBounded(list, LVM_GETHEADER, 0, 0, header) || !header ||
        !SendBounded(reinterpret_cast<HWND>(header), HDM_GETITEMCOUNT, 0, 0, columns))
        return false;
    RemoteBlock block(list, sizeof(LVITEMA) + CellBytes);
    if (!block)
        return false;
    rows.clear();
    std::string cell(CellBytes, '\0');
    for (DWORD_PTR row = 0; row < count; ++row) {
        for (DWORD_PTR column = 0; column < columns; ++column) {
            // The item is rebuilt and written again for every cell, so each request starts from
            // the same fields. Its text pointer addresses the buffer just past the LVITEMA in the
            // remote block.
            LVITEMA item{};
            item.iSubItem = static_cast<int>(column);
            item.pszText = block.Address(sizeof(LVITEMA));
            item.cchTextMax = static_cast<int>(CellBytes);
            DWORD_PTR length = 0;
            // The message answers with the number of characters copied, not counting the
            // terminator. An answer of CellBytes or more fails the read; otherwise exactly that
            // many bytes are read back.
            if (!block.Write(&item, sizeof item) ||
                !SendBounded(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(block.Address()),
                             length) ||
                length >= CellBytes || !block.Read(sizeof(LVITEMA), cell.data(), length))
                return false;
            // Columns are separated by tabs and rows end with a line break. Two rows of two cells
            // read "a\tb\nc\td\n".
            if (column > 0)
                rows += '\t';
            rows.append(cell.data(), length);
        }
        rows += '\n';
    }
    return true;
}

} // namespace qv::e2e
