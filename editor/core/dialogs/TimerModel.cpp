/*
 * Keeps the WAIT dialog's delay as a count of half seconds, held between MinimumHalfSeconds and
 * MaximumHalfSeconds. Typed text goes through SetText, which checks it and hands the number to
 * SetValue for rounding and clamping, while Up and Down step by one half. FromLine reads an
 * existing line's seconds with the interpreter's own parser, and BuildLine and ApplyOk write the
 * count back as text.
 */
#include "editor/core/dialogs/TimerModel.h"

#include "editor/core/document/ScriptDocument.h"
#include "interpreter/logic/CtlWait.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::editor {

std::string WaitSecondsText(int halfSeconds) {
    const int whole = halfSeconds / 2;
    // A count below 2 has no whole part, so 1 gives ".5" rather than "0.5".
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    text += halfSeconds % 2 != 0 ? ".5" : ".0";
    return text;
}

void TimerModel::SetValue(double seconds) {
    if (std::isnan(seconds))
        return;
    // Clamping before doubling keeps the cast within int range. For example, 2.3 doubles to 4.6
    // and rounds to 5 halves, which is 2.5 seconds.
    const double halves = std::round(std::clamp(seconds, 0.0, 1000.0) * 2);
    HalfSeconds = std::clamp(static_cast<int>(halves), MinimumHalfSeconds, MaximumHalfSeconds);
}

std::optional<std::string> TimerModel::SetText(std::string_view text, char decimalSeparator) {
    const std::string trimmed = Trim(text);
    std::string number;
    bool separator = false, digit = false;
    for (char c : trimmed) {
        if (c >= '0' && c <= '9') {
            number += c;
            digit = true;
        } else if ((c == '.' || c == decimalSeparator) && !separator) {
            number += '.';
            separator = true;
        } else {
            // A stray character or a second separator clears digit, so the text is rejected. For
            // example, "2.5.1" stops at the second dot.
            digit = false;
            break;
        }
    }
    if (!digit || number.size() != trimmed.size())
        return "\"" + trimmed + "\" is not a number of seconds. Please enter a number from 0" +
               std::string(1, decimalSeparator) + "5 to 60.";
    SetValue(std::strtod(number.c_str(), nullptr));
    return std::nullopt;
}

void TimerModel::Up() {
    HalfSeconds = std::min(HalfSeconds + 1, MaximumHalfSeconds);
}

void TimerModel::Down() {
    HalfSeconds = std::max(HalfSeconds - 1, MinimumHalfSeconds);
}

void TimerModel::FromLine(std::string_view command) {
    const ArgumentFields fields = ParseArgumentLine(Trim(command));
    if (const std::optional<double> seconds = logic::ParseWaitSeconds(fields.argument))
        SetValue(*seconds);
}

std::string TimerModel::BuildLine() const {
    return BuildArgumentLine({Keyword::Wait, SecondsText()});
}

void TimerModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    if (use == DialogUse::Add) {
        doc.AddLine(BuildLine());
        return;
    }
    doc.RewriteFocusedRow(BuildLine(), "Wait " + SecondsText() + " sec(s)");
    doc.RefreshLines();
}

} // namespace qv::editor
