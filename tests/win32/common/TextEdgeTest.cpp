#include "common/win32/ClipboardText.h"
#include "common/win32/Utf16.h"
#include "language/CompiledScript.h"
#include "language/Diamond.h"
#include "language/Encoding.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace qv::win32 {
namespace {

// This binary carries the programs' manifest element: the narrow calls take UTF-8.
TEST(TextEdge, TheManifestMakesUtf8TheCodePage) {
    EXPECT_EQ(::GetACP(), static_cast<UINT>(CP_UTF8));
    // The legacy code page is the locale's, never the program's own.
    EXPECT_NE(LegacyCodePage(), static_cast<unsigned>(CP_UTF8));
    if (LegacyCodePage() == 1252) {
        EXPECT_EQ(LegacyToUtf8("Caf\xe9 \x80"), "Café €");
    }
}

// Conversions refuse what they cannot carry exactly: no "?" and no look-alike letter.
TEST(TextEdge, ConversionsAreExactOrRefused) {
    EXPECT_EQ(Widen("Łódź ☕ 日本語"), std::wstring(L"Łódź ☕ 日本語"));
    EXPECT_FALSE(Widen("Caf\xe9"));
    EXPECT_EQ(Narrow(L"Αρχείο \U0001F600"), std::string("Αρχείο \U0001F600"));
    EXPECT_FALSE(Narrow(std::wstring(1, static_cast<wchar_t>(0xD800))));
    EXPECT_EQ(ToCodePage(L"Café", 1252), std::string("Caf\xe9"));
    EXPECT_FALSE(ToCodePage(L"Łódź", 1252)); // best fit would give "Lodz"
    EXPECT_FALSE(ToCodePage(L"日本", 1252));
}

// A script in a folder whose name no single code page holds is written, compiled, read and
// listed under its own name.
TEST(TextEdge, FilesInAnyScriptRoundTrip) {
    char temp[MAX_PATH * 3] = {};
    ASSERT_GT(::GetTempPathA(sizeof temp, temp), 0u);
    const std::string folder = std::string(temp) + "qv Łódź 日本語 ☕";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string source = folder + "\\Ünïcode.qvs";
    const std::string text = "COPY C:\\Łódź\\źródło.txt > C:\\日本語\\\r\nCLOSE Αρχείο\r\n";
    ASSERT_TRUE(ReplaceFileAtomically(source, text).ok);
    DecodedText read;
    ASSERT_TRUE(ReadTextFile(source, read).ok);
    EXPECT_EQ(read.text, text);
    EXPECT_FALSE(read.converted);

    const TDiamond cipher(ScriptKey);
    const std::string compiled = CompiledPathFor(source);
    ASSERT_TRUE(CompileScript(source, compiled, cipher).ok);
    const ReadResult loaded = LoadCompiledScript(compiled, cipher);
    ASSERT_EQ(loaded.status, ReadResult::Status::Ok);
    ASSERT_EQ(loaded.lines.size(), 4u);
    EXPECT_EQ(loaded.lines[1], "COPY C:\\Łódź\\źródło.txt > C:\\日本語\\");
    EXPECT_EQ(loaded.lines[2], "CLOSE Αρχείο");

    // The wide name on the disk is the same name.
    const std::optional<std::wstring> wide = Widen(source);
    ASSERT_TRUE(wide);
    EXPECT_NE(::GetFileAttributesW(wide->c_str()), INVALID_FILE_ATTRIBUTES);
    ::DeleteFileA(compiled.c_str());
    ::DeleteFileA(source.c_str());
    ::RemoveDirectoryA(folder.c_str());
}

TEST(TextEdge, ClipboardCarriesUnicodeText) {
    HWND owner =
        ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(::OpenClipboard(owner));
    const std::string rows = "\x01LOAD C:\\Łódź\\Café ☕.lnk\x01";
    EXPECT_TRUE(PutClipboardText(rows));
    EXPECT_EQ(ClipboardUnicodeText(), rows);
    // Other programs read the same text as UTF-16.
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(::GlobalLock(data))),
              L"\x01LOAD C:\\Łódź\\Café ☕.lnk\x01");
    ::GlobalUnlock(data);
    ::EmptyClipboard();
    ::CloseClipboard();
    ::DestroyWindow(owner);
}

TEST(TextEdge, WindowTitlesAreReadWhole) {
    HWND window = ::CreateWindowExW(0, L"STATIC", L"Αρχείο - Σημειωματάριο", 0, 0, 0, 0, 0, nullptr,
                                    nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowTitle(window, 255), "Αρχείο - Σημειωματάριο");
    EXPECT_EQ(WindowTitle(window, 6), "Αρχείο");
    ::DestroyWindow(window);
}

} // namespace
} // namespace qv::win32
