/*
 * Wraps Win32 menus and accelerator tables. Contains, SetEnabled and IsEnabled share FindItem, a
 * depth-first search by item ID that also finds submenu items that were given IDs. AppendPopup
 * moves a submenu into the menu and can give it an ID. Track shows a pop-up menu and returns the
 * chosen command. Accelerators builds a system table from its keys and stays registered as a
 * message-loop filter for its lifetime, so PreTranslate sees messages before they are dispatched.
 */
#include "common/win32/Menu.h"

#include <vector>

namespace qv::win32 {

namespace {

// Where the item with `command` stands: its own menu and position. A submenu's item is found by
// the ID it was given, which the system's by-command search does not promise.
bool FindItem(HMENU menu, UINT command, HMENU& owner, int& position) {
    // GetMenuItemCount gives -1 on failure, so the loop does not run and the search reports false.
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_SUBMENU;
        if (!::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) {
            continue;
        }
        // A match is taken before its submenu is searched, so a popup given an ID by AppendPopup
        // is returned as itself; with duplicate IDs the first in menu order wins.
        if (info.wID == command) {
            owner = menu;
            position = i;
            return true;
        }
        // owner and position are written only on a match, so a failed branch leaves them for the
        // next sibling.
        if (info.hSubMenu != nullptr && FindItem(info.hSubMenu, command, owner, position)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Menu::AppendPopup(UniqueMenu popup, const std::string& caption, int command) const {
    if (!::AppendMenuA(handle_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup.Get()),
                       caption.c_str())) {
        return false;
    }
    // Released only after AppendMenuA succeeded; on failure the argument still owns the popup.
    popup.Release();
    // The appended popup is now the last item, at Count() - 1, so its ID can be set by position.
    if (command != 0) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID;
        info.wID = static_cast<UINT>(command);
        ::SetMenuItemInfoA(handle_, static_cast<UINT>(Count() - 1), TRUE, &info);
    }
    return true;
}

bool Menu::Contains(int command) const {
    HMENU owner = nullptr;
    int position = 0;
    return FindItem(handle_, static_cast<UINT>(command), owner, position);
}

void Menu::SetEnabled(int command, bool enabled) const {
    HMENU owner = nullptr;
    int position = 0;
    // The item is enabled by position in the menu that holds it, so items deep in submenus work
    // too.
    if (FindItem(handle_, static_cast<UINT>(command), owner, position)) {
        ::EnableMenuItem(owner, static_cast<UINT>(position),
                         MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }
}

bool Menu::IsEnabled(int command) const {
    HMENU owner = nullptr;
    int position = 0;
    // A command not found counts as disabled, as does a grayed or disabled one.
    return FindItem(handle_, static_cast<UINT>(command), owner, position) &&
           (::GetMenuState(owner, static_cast<UINT>(position), MF_BYPOSITION) &
            (MF_GRAYED | MF_DISABLED)) == 0;
}

std::string Menu::Caption(int command) const {
    // A null buffer returns the length without the terminating zero, hence length + 1 for the
    // copy; the result is trimmed to what was copied, or empty when nothing was.
    const int length =
        ::GetMenuStringA(handle_, static_cast<UINT>(command), nullptr, 0, MF_BYCOMMAND);
    if (length <= 0) {
        return {};
    }
    std::string caption(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetMenuStringA(handle_, static_cast<UINT>(command), caption.data(),
                                        length + 1, MF_BYCOMMAND);
    caption.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return caption;
}

int Menu::Track(HWND owner, POINT screenPoint) const {
    // The owner must be in front, or the menu does not close when the user clicks elsewhere.
    ::SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the result the chosen ID instead of a posted WM_COMMAND; 0 when
    // dismissed.
    const BOOL command =
        ::TrackPopupMenu(handle_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                         screenPoint.x, screenPoint.y, 0, owner, nullptr);
    ::PostMessageA(owner, WM_NULL, 0, 0);
    return static_cast<int>(command);
}

UniqueMenu CreateMenuBar() {
    return UniqueMenu(::CreateMenu());
}

UniqueMenu CreatePopupMenu() {
    return UniqueMenu(::CreatePopupMenu());
}

Accelerators::Accelerators(MessageLoop& loop, HWND window, std::span<const AcceleratorKey> keys)
    : loop_(loop), window_(window) {
    // One ACCEL per key, with FVIRTKEY added so `key` is read as a virtual key.
    std::vector<ACCEL> table;
    table.reserve(keys.size());
    for (const AcceleratorKey& key : keys) {
        table.push_back({static_cast<BYTE>(key.modifiers | FVIRTKEY), key.key, key.command});
    }
    // With no keys table_ stays empty, operator bool is false and PreTranslate translates nothing.
    if (!table.empty()) {
        table_.Reset(::CreateAcceleratorTableA(table.data(), static_cast<int>(table.size())));
    }
    // The destructor removes the filter, so the loop does not keep a pointer to a destroyed
    // object.
    loop_.AddFilter(this, true);
}

Accelerators::~Accelerators() {
    loop_.RemoveFilter(this);
}

bool Accelerators::PreTranslate(MSG& message) {
    // Only messages to the window or one of its children are candidates; the rest pass on
    // untouched.
    if (!enabled_ || !table_ || !::IsWindow(window_) ||
        (message.hwnd != window_ && !::IsChild(window_, message.hwnd))) {
        return false;
    }
    // A disabled window (a modal dialog is up over it) takes no keys.
    if (!::IsWindowEnabled(window_)) {
        return false;
    }
    return ::TranslateAcceleratorA(window_, table_.Get(), &message) != 0;
}

} // namespace qv::win32
