#include "tools/qvtool/Commands.h"

#include "interpreter/core/Host.h"
#include "interpreter/logic/ScriptCheck.h"
#include "interpreter/whatif/WhatIf.h"
#include "language/CompiledScript.h"
#include "language/Diamond.h"
#include "language/Text.h"

#include <memory>
#include <ostream>

namespace qv {

namespace {

// Printed after every usage error and on its own for the help command.
constexpr const char* Usage = "usage: qvtool compile SRC [-o OUT]\n"
                              "       qvtool decompile FILE\n"
                              "       qvtool check SRC\n"
                              "       qvtool run FILE [--dry-run] [--at \"YYYY-MM-DD HH:MM\"] "
                              "[--user NAME]\n"
                              "                  [--computer NAME] [--answer yes|no|cancel] "
                              "[--menu N] [--ini PATH]\n";

int UsageError(std::ostream& err, const std::string& what) {
    err << "qvtool: " << what << "\n" << Usage;
    return ExitUsage;
}

std::unique_ptr<TDiamond> ScriptCipher() {
    return std::make_unique<TDiamond>(ScriptKey);
}

int Compile(const std::vector<std::string>& args, std::ostream& err) {
    std::string source, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            // Catches -o as the last argument, with no file name after it.
            if (i + 1 >= args.size())
                return UsageError(err, "-o needs a file name");
            if (!output.empty())
                return UsageError(err, "-o given twice");
            output = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError(err, "unknown option " + args[i]);
        } else if (source.empty()) {
            source = args[i];
        } else {
            return UsageError(err, "compile takes one source file");
        }
    }
    if (source.empty())
        return UsageError(err, "compile needs a source file");
    if (output.empty())
        output = CompiledPathFor(source);

    DecodedText sourceText;
    if (FileResult read = ReadTextFile(source, sourceText); !read.ok) {
        err << "qvtool: " << read.error << "\n";
        return ExitNoInput;
    }
    const auto cipher = ScriptCipher();
    // The whole compiled file is built in memory first; the output is touched only by the replace
    // call below.
    const std::string text = CompiledFileBytes(sourceText.text, *cipher);
    if (FileResult written = ReplaceFileAtomically(output, text); !written.ok) {
        err << "qvtool: " << written.error << "\n";
        return ExitCannotWrite;
    }
    return ExitOk;
}

int OneFileArgument(const std::vector<std::string>& args, const char* command, std::string& file,
                    std::ostream& err) {
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg[0] == '-')
            return UsageError(err, "unknown option " + arg);
    if (args.size() != 1)
        return UsageError(err, std::string(command) + " takes one file");
    file = args[0];
    return ExitOk;
}

int Decompile(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file, bytes;
    if (int rc = OneFileArgument(args, "decompile", file, err); rc != ExitOk)
        return rc;
    if (FileResult read = ReadWholeFile(file, bytes); !read.ok) {
        err << "qvtool: " << read.error << "\n";
        return ExitNoInput;
    }
    const ReadResult result = ReadCompiledScript(bytes, *ScriptCipher());
    if (result.status == ReadResult::Status::Invalid) {
        err << "qvtool: " << file << " is not a valid compiled script\n";
        return ExitInvalidFile;
    }
    if (result.status == ReadResult::Status::NewerVersion) {
        err << NewerVersionMessage << "\n";
        return ExitNewerVersion;
    }
    // Elements 1 on; the final element is the text after the last separator, empty as written.
    std::size_t end = result.lines.size();
    // For example, four elements [x, "A", "B", ""] print A and B; the empty tail is dropped only
    // when there is more than one element.
    if (end > 1 && result.lines.back().empty())
        --end;
    for (std::size_t i = 1; i < end; ++i)
        out << result.lines[i] << "\n";
    return ExitOk;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    DecodedText source;
    if (int rc = OneFileArgument(args, "check", file, err); rc != ExitOk)
        return rc;
    if (FileResult read = ReadTextFile(file, source); !read.ok) {
        err << "qvtool: " << read.error << "\n";
        return ExitNoInput;
    }
    // Each problem is printed as file:line: message, one per line.
    const std::vector<LineProblem> problems = CheckScriptSource(SplitLines(source.text));
    for (const LineProblem& problem : problems)
        out << file << ":" << problem.line << ": " << problem.message << "\n";
    // The exit code tells whether any problem was found.
    return problems.empty() ? ExitOk : ExitProblems;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    whatif::Options options;
    // Defaults to the current local time until --at overrides it.
    options.at = whatif::LocalNow();
    bool haveScript = false;
    std::optional<std::string> ini;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--at" || arg == "--user" || arg == "--computer" ||
                                arg == "--answer" || arg == "--menu" || arg == "--ini";
        // Checked before any value is read, so args[++i] below never runs past the end; for
        // example, "run s.qvc --at" stops here.
        if (takesValue && i + 1 >= args.size())
            return UsageError(err, arg + " needs a value");
        if (arg == "--dry-run") {
            // Every run of qvtool is a dry run; the switch says so explicitly.
        } else if (arg == "--at") {
            const std::optional<interp::DateTime> at = whatif::ParseMoment(args[++i]);
            if (!at)
                return UsageError(err, "--at takes \"YYYY-MM-DD HH:MM\", not " + args[i]);
            options.at = *at;
        } else if (arg == "--user") {
            options.user = args[++i];
        } else if (arg == "--computer") {
            options.computer = args[++i];
        } else if (arg == "--answer") {
            // Compared in lower case, so YES and No are accepted too.
            const std::string answer = LowerCase(args[++i]);
            if (answer == "yes")
                options.answer = interp::IdYes;
            else if (answer == "no")
                options.answer = interp::IdNo;
            else if (answer == "cancel")
                options.answer = interp::IdCancel;
            else
                return UsageError(err, "--answer takes yes, no or cancel");
        } else if (arg == "--menu") {
            const std::string& n = args[++i];
            // Exactly one digit from 1 to 9 is allowed, so "0" and "10" are refused; n[0] - '0'
            // turns '3' into 3.
            if (n.size() != 1 || n[0] < '1' || n[0] > '9')
                return UsageError(err, "--menu takes an entry number from 1 to 9");
            options.menuEntry = n[0] - '0';
        } else if (arg == "--ini") {
            ini = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError(err, "unknown option " + arg);
        } else if (!haveScript) {
            options.script = arg;
            haveScript = true;
        } else {
            return UsageError(err, "run takes one compiled script");
        }
    }
    if (!haveScript)
        return UsageError(err, "run needs a compiled script");
    // An explicit --ini path takes the place of ReadRunOnceWhereTheInterpreterKeepsIt.
    if (ini)
        options.windowsIni = *ini;
    else
        whatif::ReadRunOnceWhereTheInterpreterKeepsIt(options);
    std::string bytes;
    if (FileResult read = ReadWholeFile(options.script, bytes); !read.ok) {
        err << "qvtool: " << read.error << "\n";
        return ExitNoInput;
    }
    // RunWhatIf is given out to write to; a non-empty report is printed after that output and
    // turns the exit code into ExitProblems.
    const std::string report = whatif::RunWhatIf(options, out);
    if (!report.empty())
        out << report;
    return report.empty() ? ExitOk : ExitProblems;
}

} // namespace

int RunQvTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return UsageError(err, "no command");
    const std::string& command = args[0];
    // Everything after the command word goes to the chosen handler.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help goes to out and succeeds, while a missing or unknown command goes to err with the usage
    // text.
    if (command == "-h" || command == "--help" || command == "help") {
        out << Usage;
        return ExitOk;
    }
    // compile is given only err, because it prints nothing when it succeeds.
    if (command == "compile")
        return Compile(rest, err);
    if (command == "decompile")
        return Decompile(rest, out, err);
    if (command == "check")
        return Check(rest, out, err);
    if (command == "run")
        return Run(rest, out, err);
    return UsageError(err, "unknown command " + command);
}

} // namespace qv
