#include "tools/qvtool/Commands.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "common/win32/Utf16.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#endif

namespace {

#ifdef _WIN32
// Every text qvtool prints is UTF-8; a console shows it as such while qvtool runs, and gets its
// own code page back afterwards.
class Utf8Console {
  public:
    Utf8Console() : previous_(::GetConsoleOutputCP()) {
        if (previous_ != 0)
            ::SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console() {
        if (previous_ != 0)
            ::SetConsoleOutputCP(previous_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_;
};
#endif

// The program's arguments in UTF-8. On Windows the C library's argv is in a code page, so the
// system's own UTF-16 words are converted instead; nothing when one cannot be read.
std::optional<std::vector<std::string>> ProgramArguments([[maybe_unused]] int argc,
                                                         [[maybe_unused]] char** argv) {
#ifdef _WIN32
    return qv::win32::CommandLineArguments();
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Libraries by bare name come from the system folder only.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Texts such as the error report carry their own CR LF; text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
    const Utf8Console console;
#endif
    const std::optional<std::vector<std::string>> arguments = ProgramArguments(argc, argv);
    if (!arguments) {
        std::cerr << "qvtool: the command line holds a character that cannot be read\n";
        return qv::ExitUsage;
    }
    std::ios::sync_with_stdio(false);
    try {
        return qv::RunQvTool(*arguments, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "qvtool: " << e.what() << "\n";
        return 70;
    }
}
