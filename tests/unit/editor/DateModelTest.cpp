/*
 * Tests the date dialog model over a fake dialog host whose short date format and today's date
 * each test sets. The tests cover formatting a date in that format and reading it back through the
 * interpreter's parser, and reading a DATE line into the Goto Today box and the calendar, then
 * rebuilding it. They also cover refusing lines that hold no valid date, moving the calendar with
 * the month and year buttons, and writing an edited row's command and title into a loaded
 * document. Each test sets the format on the host before it builds the model that uses it.
 */
#include "editor/core/dialogs/DateModel.h"
#include "DocumentFixture.h"
#include "FakeDialogHost.h"
#include "interpreter/logic/CtlDate.h"

namespace qv::editor::testing {
namespace {

using logic::CivilDate;

// Each case pairs a machine short-date format with a date and the exact text expected: zero
// padding or none, dots or dashes as separators, year first, a two-digit year, and a month-name
// pattern that still yields digits.
TEST(DateModel, WritesTheDateInTheMachinesShortFormat) {
    struct Case {
        const char* tag;
        const char* format;
        CivilDate date;
        const char* text;
    };
    const Case cases[] = {
        {"day first", "dd/MM/yyyy", {2026, 3, 7}, "07/03/2026"},
        {"month first without zeros", "M/d/yyyy", {2026, 3, 7}, "3/7/2026"},
        {"dots", "dd.MM.yyyy", {1999, 12, 31}, "31.12.1999"},
        {"year first", "yyyy-MM-dd", {2026, 12, 10}, "2026-12-10"},
        {"two-digit year", "d/M/yy", {2005, 1, 2}, "2/1/05"},
        {"a month name is written as its number", "dd-MMM-yyyy", {2026, 3, 7}, "07-03-2026"},
    };
    for (const Case& c : cases) {
        const std::string text = FormatShortDate(c.date, c.format);
        EXPECT_EQ(text, c.text) << c.tag;
        // The round trip passes 2026 to the parser as its third argument. For the two-digit case,
        // "d/M/yy" writes 2005-01-02 as "2/1/05", and reading "05" must give back 2005 for the
        // equality to hold.
        EXPECT_EQ(logic::ParseShortDate(text, c.format, 2026), c.date)
            << c.tag << ": the interpreter reads it back";
    }
}

// DATE lines are read without regard to case. The word TODAY checks chkToday and is rebuilt in
// capitals, and the TODAY cases expect the calendar to hold 2026-12-10. A date in one-digit form
// is accepted in a two-digit format but rebuilt padded, so the rebuilt line need not equal the
// input.
TEST(DateModel, ReadsALineAndWritesItBack) {
    struct Case {
        const char* tag;
        const char* format;
        const char* line;
        bool today;
        CivilDate date;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"today", "dd/MM/yyyy", "DATE TODAY", true, {2026, 12, 10}, "DATE TODAY"},
        {"today in lower case", "dd/MM/yyyy", "date today", true, {2026, 12, 10}, "DATE TODAY"},
        {"day first", "dd/MM/yyyy", "DATE 07/03/2026", false, {2026, 3, 7}, "DATE 07/03/2026"},
        {"month first", "M/d/yyyy", "DATE 3/7/2026", false, {2026, 3, 7}, "DATE 3/7/2026"},
        {"one digit read in a two-digit format",
         "dd/MM/yyyy",
         "DATE 7/3/2026",
         false,
         {2026, 3, 7},
         "DATE 07/03/2026"},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        // Each case sets the host's format and then builds a fresh model from it, so no field
        // carries over from the case before.
        host.shortDateFormat = c.format;
        DateModel model(host);
        // FromLine returns no value on success and a message on refusal, hence the check for
        // false.
        EXPECT_FALSE(model.FromLine(c.line)) << c.tag;
        EXPECT_EQ(model.chkToday, c.today) << c.tag;
        EXPECT_EQ(model.Calendar1, c.date) << c.tag;
        EXPECT_EQ(model.BuildLine(), c.rebuilt) << c.tag;
    }
}

TEST(DateModel, ALineThatIsNoDateCannotBeOpened) {
    FakeDialogHost host;
    // The lines fail for different reasons: 31 April does not exist, a word other than TODAY,
    // nothing after DATE, and a year-first text that is not in the host's format.
    for (const char* line : {"DATE 31/04/2026", "DATE tomorrow", "DATE ", "DATE 2026-12-10"}) {
        DateModel model(host);
        const std::optional<std::string> message = model.FromLine(line);
        ASSERT_TRUE(message) << line;
        // Only this phrase is checked, not the rest of the message.
        EXPECT_NE(message->find("is not a valid date"), std::string::npos) << line;
    }
}

TEST(DateModel, ButtonsMoveTheCalendarAndWrap) {
    FakeDialogHost host;
    // Starting on 31 January means each move can land in a shorter month, where the day must be
    // clamped.
    host.today = {2026, 1, 31};
    DateModel model(host);
    EXPECT_EQ(model.Label1(), "January 2026");
    // Checking Goto Today first shows that a calendar move clears it.
    model.chkTodayClick(true);
    // One month back from 2026-01-31 crosses the year to December 2025, and day 31 stays since
    // December has 31 days.
    model.cmdMonDnClick();
    EXPECT_EQ(model.Calendar1, (CivilDate{2025, 12, 31}));
    EXPECT_EQ(model.Label1(), "December 2025");
    EXPECT_FALSE(model.chkToday) << "a change of the calendar unchecks Goto Today";
    model.cmdMonUpClick();
    model.cmdMonUpClick();
    // Two months forward from 2025-12-31 reach February 2026, which has 28 days, so day 31 becomes
    // 28.
    EXPECT_EQ(model.Calendar1, (CivilDate{2026, 2, 28})) << "the day is held to the month";
    model.cmdYearDnClick();
    EXPECT_EQ(model.Label1(), "February 2025");
    model.cmdYearUpClick();
    model.cmdYearUpClick();
    EXPECT_EQ(model.Calendar1, (CivilDate{2027, 2, 28}));
    // A leap day moved one year forward becomes 28 February 2025, since 2025 has no 29 February.
    model.Calendar1Change({2024, 2, 29});
    model.cmdYearUpClick();
    EXPECT_EQ(model.Calendar1, (CivilDate{2025, 2, 28}));
    // From December 9999 a month forward cannot reach year 10000. Only the year is checked, so the
    // month it lands on is left open.
    model.Calendar1Change({9999, 12, 1});
    model.cmdMonUpClick();
    EXPECT_EQ(model.Calendar1.year, 9999) << "the system clock's last year";
}

class DateDocument : public DocumentFixture {
  protected:
    FakeDialogHost dialogHost;
};

// The selected DATE TODAY row is edited twice in Edit use, first with a picked date and then with
// Goto Today checked, and both the command and the row title must follow each time.
TEST_F(DateDocument, EditWritesTheTitle) {
    Load({"DATE TODAY"});
    Select({0}, 0);
    DateModel model(dialogHost);
    // The row's command is read into the model first, as the dialog would on opening.
    ASSERT_FALSE(model.FromLine(doc.Rows()[0].Command));
    // A calendar pick clears Goto Today, so the applied line is a dated one.
    model.Calendar1Change({2026, 3, 7});
    model.ApplyOk(doc, DialogUse::Edit);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"DATE 07/03/2026"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Date 07/03/2026"}));
    model.chkTodayClick(true);
    model.ApplyOk(doc, DialogUse::Edit);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"DATE TODAY"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Date Today"}));
}

} // namespace
} // namespace qv::editor::testing
