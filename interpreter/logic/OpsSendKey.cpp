/*
 * Turns a key text into synthesised keyboard events and hands each one to a sink as it is made.
 * SendKeyText walks the text once: "@", "^" and "~" mark Alt, Ctrl and Shift for the next key, a
 * braced token names a key, an ASCII character is looked up on the layout, and any other UTF-8
 * character is typed by its key or as Unicode units. A KeySender holds the pending modifiers and
 * wraps every key in their down and up events. KeyTextFault and KeyCount repeat the same walk with
 * an empty layout, one to find a fault and one to count keys, and the log text shows only the
 * caption and that count.
 */
#include "interpreter/logic/OpsSendKey.h"

#include "language/Encoding.h"
#include "language/Text.h"

#include <algorithm>
#include <utility>

namespace qv::logic {

namespace {

bool IsExtendedKey(std::uint8_t key, std::uint32_t scan) {
    // Only keys of the extended cluster carry the flag; testing the scan code's low byte for
    // the bits 0xE0 instead flagged Alt, Shift and most letters, and Alt then arrived as the
    // right-hand Alt (AltGr on many layouts), typing characters instead of opening menus.
    const std::uint32_t prefix = scan >> 8;
    // A scan code whose byte above the low one is 0xE0 or 0xE1 marks the key as extended, whatever
    // the key is.
    if (prefix == 0xE0 || prefix == 0xE1)
        return true;
    switch (key) {
    case 33: // Page Up
    case 34: // Page Down
    case 35: // End
    case 36: // Home
    case 37: // arrows
    case 38:
    case 39:
    case 40:
    case 44:  // Print Screen
    case 45:  // Insert
    case 46:  // Delete
    case 91:  // left Windows key
    case 92:  // right Windows key
    case 93:  // application key
    case 111: // numeric pad divide
    case 144: // Num Lock
    case 163: // right Ctrl
    case 165: // right Alt
        return true;
    default:
        return false;
    }
}

// Counted in UTF-8 characters, not bytes, because Utf8FirstCharacters cuts the key text.
constexpr std::size_t MaxKeyText = 255;
// Braces holding more than this many characters are reported as having no closing bracket, even
// when a "}" follows later.
constexpr std::size_t MaxTokenLength = 7;
// The Windows virtual keys for Shift, Control and Alt (Menu), the same numbers as the SHIFT, CTRL
// and ALT tokens.
constexpr std::uint8_t VkShift = 16;
constexpr std::uint8_t VkControl = 17;
constexpr std::uint8_t VkMenu = 18;

// Set by the marks, the modifier tokens or Press's shift state, and cleared by ModifiersUp, so a
// modifier applies to the next key only. ctrlAlt comes only from a layout shift state of 6 or 7.
struct PendingModifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool ctrlAlt = false;
};

// Keeps references to the layout and the sink, so it must not outlive either; SendKeyText's own
// parameters satisfy this.
class KeySender {
  public:
    KeySender(const KeyboardLayout& layout, const std::function<void(const KeyEvent&)>& sink)
        : layout_(layout), sink_(sink) {}

    // Public so that SendKeyText can set marks directly before the next key is pressed.
    PendingModifiers pending;

    void Type(char c) {
        // With no layout lookup the value is 0xFFFF, which Press still sends as key 0xFF.
        const auto value =
            layout_.vkKeyScan ? static_cast<std::uint16_t>(layout_.vkKeyScan(c)) : 0xFFFFu;
        Press(static_cast<std::uint16_t>(value));
    }

    // A character outside ASCII: by its key where the layout has one (an accented letter on a
    // French keyboard), else as itself, so a name in any script reaches the window intact.
    void Type(char32_t code) {
        // Only characters in the first UTF-16 plane can be looked up; a result of 0xFFFF means the
        // layout has no key for the character.
        if (code <= 0xFFFF && layout_.vkKeyScan) {
            const auto value =
                static_cast<std::uint16_t>(layout_.vkKeyScan(static_cast<char16_t>(code)));
            if (value != 0xFFFFu) {
                Press(value);
                return;
            }
        }
        // The pending modifiers wrap the Unicode units too, and are cleared afterwards like those
        // of any key.
        ModifiersDown(false);
        if (code > 0xFFFF) {
            // Splits the code into a surrogate pair: U+1F600 gives rest 0xF600, so 0xD800 + 0x3D =
            // 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
            const char32_t rest = code - 0x10000;
            UnicodeUnit(static_cast<std::uint16_t>(0xD800 + (rest >> 10)));
            UnicodeUnit(static_cast<std::uint16_t>(0xDC00 + (rest & 0x3FF)));
        } else {
            UnicodeUnit(static_cast<std::uint16_t>(code));
        }
        ModifiersUp(false);
    }

    // The low byte is the key and the high byte the layout's shift state (1 Shift, 2 Ctrl, 4 Alt).
    // For example 0x0141 is key 0x41 with state 1: Shift down, key down, key up, Shift up.
    void Press(std::uint16_t value) {
        const auto key = static_cast<std::uint8_t>(value & 0xFF);
        const unsigned shiftState = (value >> 8) & 0xFF;
        switch (shiftState) {
        case 2:
            pending.ctrl = true;
            break;
        case 3:
            pending.ctrl = pending.shift = true;
            break;
        case 6:
            pending.ctrlAlt = true;
            break;
        case 7:
            pending.ctrlAlt = pending.shift = true;
            break;
        default:
            break;
        }
        // A Shift that the layout needs is added unless Ctrl is pending; a pending Shift from a
        // mark or state 3 or 7 also sets it.
        const bool extraShift = ((shiftState & 1) != 0 && !pending.ctrl) || pending.shift;
        ModifiersDown(extraShift);
        Event(key, false);
        Event(key, true);
        ModifiersUp(extraShift);
    }

  private:
    // Presses Alt, Ctrl and Shift from the marks, then Ctrl and Alt together, then the extra
    // Shift.
    void ModifiersDown(bool extraShift) {
        if (pending.alt)
            Event(VkMenu, false);
        if (pending.ctrl)
            Event(VkControl, false);
        if (pending.shift)
            Event(VkShift, false);
        if (pending.ctrlAlt) {
            Event(VkControl, false);
            Event(VkMenu, false);
        }
        if (extraShift)
            Event(VkShift, false);
    }

    void ModifiersUp(bool extraShift) {
        if (extraShift)
            Event(VkShift, true);
        // std::exchange releases each pending modifier and clears it in one step, so the next key
        // starts with none pending.
        if (std::exchange(pending.shift, false))
            Event(VkShift, true);
        if (std::exchange(pending.ctrl, false))
            Event(VkControl, true);
        if (std::exchange(pending.alt, false))
            Event(VkMenu, true);
        if (std::exchange(pending.ctrlAlt, false)) {
            Event(VkControl, true);
            Event(VkMenu, true);
        }
    }

    // A Unicode event carries no virtual key or scan code, only the unit; a down and an up event
    // are sent, and nothing is built when there is no sink.
    void UnicodeUnit(std::uint16_t unit) {
        if (!sink_)
            return;
        for (const bool up : {false, true}) {
            KeyEvent event;
            event.unicode = unit;
            event.flags = KeyEventUnicode | (up ? KeyEventKeyUp : 0);
            sink_(event);
        }
    }

    void Event(std::uint8_t key, bool up) {
        // Only the scan code's low byte goes into the event; its prefix survives only as the
        // extended flag.
        const std::uint32_t scan = layout_.mapVirtualKey ? layout_.mapVirtualKey(key) : 0;
        KeyEvent event;
        event.virtualKey = key;
        event.scanCode = static_cast<std::uint8_t>(scan & 0xFF);
        event.flags =
            (up ? KeyEventKeyUp : 0) | (IsExtendedKey(key, scan) ? KeyEventExtendedKey : 0);
        if (sink_)
            sink_(event);
    }

    const KeyboardLayout& layout_;
    const std::function<void(const KeyEvent&)>& sink_;
};

} // namespace

// Searched front to back by LookUpToken, so the first entry with a name wins.
const std::array<NamedKey, 38> TokenTable = {{
    {"CTRL", 17},  {"ALT", 18},    {"MENU", 18},   {"SHIFT", 16},  {"SPACE", 32}, {"F1", 112},
    {"F2", 113},   {"F3", 114},    {"F4", 115},    {"F5", 116},    {"HOME", 36},  {"PGUP", 33},
    {"L", 37},     {"F6", 117},    {"F7", 118},    {"F8", 119},    {"F9", 120},   {"F10", 121},
    {"F11", 122},  {"F12", 123},   {"INSERT", 45}, {"DELETE", 46}, {"DEL", 46},   {"END", 35},
    {"PGDN", 34},  {"R", 39},      {"TAB", 9},     {"ENTER", 13},  {"BKSP", 8},   {"PRTSC", 44},
    {"SHIFT", 16}, {"ESCAPE", 27}, {"ESC", 27},    {"UP", 38},     {"DOWN", 40},  {"LEFT", 37},
    {"RIGHT", 39}, {"DN", 40},
}};

SendKeysLine ParseSendKeysLine(std::string_view line) {
    const SendKeysFields fields = ParseSendKeys(line);
    // The key item is cut to its first MaxKeyText characters.
    return {fields.title, std::string(Utf8FirstCharacters(fields.keys, MaxKeyText))};
}

std::optional<std::uint8_t> LookUpToken(std::string_view token) {
    // A linear scan of the table after upper-casing, so "enter" finds ENTER (13).
    const std::string upper = UpperCase(token);
    for (const NamedKey& key : TokenTable)
        if (key.token == upper)
            return key.virtualKey;
    return std::nullopt;
}

SendResult SendKeyText(std::string_view keyText, const KeyboardLayout& layout, bool tokensOnly,
                       const std::function<void(const KeyEvent&)>& sink) {
    SendResult outcome;
    // An empty text sends nothing and reports no fault, only -1.
    if (keyText.empty()) {
        outcome.result = -1;
        return outcome;
    }
    KeySender sender(layout, sink);
    for (std::size_t i = 0; i < keyText.size(); ++i) {
        const char c = keyText[i];
        if (!tokensOnly && c == '@') {
            sender.pending.alt = true;
        } else if (!tokensOnly && c == '^') {
            sender.pending.ctrl = true;
        } else if (!tokensOnly && c == '~') {
            sender.pending.shift = true;
        } else if (c == '{' && keyText.size() > 1) {
            const std::size_t close = keyText.find('}', i + 1);
            // For "{ENTER}" with i at 0, close is 6 and the token length is 6 - 0 - 1 = 5; "{}"
            // gives an empty token, which is not in the table.
            if (close == std::string_view::npos || close - i - 1 > MaxTokenLength) {
                outcome.fault = std::string(NoClosingBracketsFault);
                return outcome;
            }
            const std::string_view token = keyText.substr(i + 1, close - i - 1);
            const std::optional<std::uint8_t> key = LookUpToken(token);
            if (!key) {
                outcome.fault = std::string(InvalidTokenFault);
                return outcome;
            }
            // Written in lower case, a modifier's name presses the key itself.
            if (Contains(token, "ALT"))
                sender.pending.alt = true;
            else if (Contains(token, "CTRL"))
                sender.pending.ctrl = true;
            else if (Contains(token, "SHIFT"))
                sender.pending.shift = true;
            else
                sender.Press(*key);
            // The loop's ++i then moves past the closing brace.
            i = close;
        } else if (c == '}' && keyText.size() > 1) {
            outcome.fault = std::string(InvalidTokenFault);
            return outcome;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            sender.Type(c);
        } else {
            // Key texts are UTF-8; a byte that is not stands for the replacement character.
            const CodePointAt next = DecodeUtf8At(keyText, i);
            sender.Type(next.length != 0 ? next.codePoint : char32_t{0xFFFD});
            // Steps over the remaining bytes of the character, as the loop adds one more.
            if (next.length != 0)
                i += next.length - 1;
        }
    }
    return outcome;
}

std::optional<std::string> KeyTextFault(std::string_view keyText, bool tokensOnly) {
    // With no sink every event is dropped, so only the walk and its fault remain.
    return SendKeyText(keyText, KeyboardLayout{}, tokensOnly, nullptr).fault;
}

std::size_t KeyCount(std::string_view keyText, bool tokensOnly) {
    std::size_t keys = 0;
    // Counts key-up events other than Shift, Ctrl and Alt, so "^a" counts 1; events before a fault
    // are already counted.
    SendKeyText(keyText, KeyboardLayout{}, tokensOnly, [&keys](const KeyEvent& event) {
        const bool modifier = event.virtualKey == VkShift || event.virtualKey == VkControl ||
                              event.virtualKey == VkMenu;
        // A character beyond the first UTF-16 plane comes as two units, typed as one key.
        const bool secondHalf = (event.flags & KeyEventUnicode) != 0 && event.unicode >= 0xDC00 &&
                                event.unicode <= 0xDFFF;
        if ((event.flags & KeyEventKeyUp) != 0 && !modifier && !secondHalf)
            ++keys;
    });
    return keys;
}

std::string SendKeysLogText(std::string_view line) {
    const SendKeysLine request = ParseSendKeysLine(line);
    // Counted with marks acting as modifiers, so "~" and friends add no keys.
    const std::size_t keys = KeyCount(request.keys);
    return "SENDKEYS \"" + request.caption + "\", " + std::to_string(keys) +
           (keys == 1 ? " key" : " keys");
}

std::string SendKeysFaultEntry(std::string_view fault, const EntrySource& source) {
    return FormatErrorEntry(std::string(fault) + std::string(InScriptFileSuffix), source);
}

} // namespace qv::logic
