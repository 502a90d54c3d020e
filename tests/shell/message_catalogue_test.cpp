// The message catalogue: exact texts of the shared tails and of the texts that take a value, the
// caption, buttons and icon of each family, unknown codes, and the answer handed back to the caller.
#include "shell/MessageCatalogue.h"

#include "shell/Assert.h"
#include "shell/ComponentCodes.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Shared endings appended to many texts. They differ only in where the lines break, trailing
// spaces and a final newline, so each is compared byte for byte.
const char kTailA[] = "For more information, refer to the Installation And Overview\n"
                      "manual supplied with your software package.";
const char kTailM[] = "For more information, refer to the Installation And Overview \n"
                      "manual supplied with your software package.\n";
const char kTailC[] = "For more information, refer to the Installation And\n"
                      "Overview manual supplied with your software package.";
const char kTailR[] = "Adobe Acrobat Reader (version 3.0 or higher) must be \n"
                      "installed in order to view the Corvane User Manual.\n"
                      "For more information, refer to the Installation And\n"
                      "Overview manual supplied with your software package.";
// The gear tail ends in a blank line, so the L or H tail that follows starts a new paragraph.
const char kTailG[] = "Although the gear ratio entered is within range, the\n"
                      "simulation additionally requires the transmission's\n"
                      "gear ratios to be numerically descending in value.\n\n";
const char kTailL[] = "Increase the gear ratio so that it is at least 0.01 \n"
                      "greater than the next lowest gear ratio.\n";
const char kTailH[] = "Decrease the gear ratio so that it is at least 0.01 \n"
                      "less than the next highest gear ratio.\n";

// The opening of code 153, used for its cases with and without a detail.
const char kInternetInitHead[] = "An Internet Initialization error has occured. The current attempt to submit data\n"
                                 "must be terminated.\n\n";

// Builds an error box without Cancel and returns its text. For an unknown code the EXPECT records
// a failure, and the text returned is whatever the content holds after the refused call.
std::string ErrorText(ErrorCode code, const char* detail = nullptr)
{
    MessageBoxContent content;
    EXPECT_TRUE(BuildErrorMessage(code, false, detail, &content)) << "code " << code;
    return content.text;
}

// Tries every code from 0 to 0xFFFF and collects those the predicate accepts. Comparing whole sets
// catches extra codes as well as missing ones.
std::set<int> Codes(bool (*known)(ErrorCode))
{
    std::set<int> codes;
    for (int code = 0; code <= 0xFFFF; ++code)
        if (known(static_cast<ErrorCode>(code)))
            codes.insert(code);
    return codes;
}

// Inclusive at both ends: Range(1, 11) holds 11 codes.
std::set<int> Range(int first, int last)
{
    std::set<int> codes;
    for (int code = first; code <= last; ++code)
        codes.insert(code);
    return codes;
}

// Merges sets; a code listed twice counts once.
std::set<int> Union(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const std::set<int>& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// One expected text: the code, an optional detail (null for none), and the exact result.
struct TextCase {
    const char* name;
    ErrorCode code;
    const char* detail;
    std::string expected;
};

}  // namespace

TEST(MessageCatalogue, KnowsExactlyTheCodesOfEachFamily)
{
    // Probed with a non-null detail, so codes that require one still count as known.
    std::set<int> errors = Codes([](ErrorCode code) {
        MessageBoxContent content;
        return BuildErrorMessage(code, false, "detail", &content);
    });
    // The listed codes number 11 + 14 + 34 + 37 + 16 + 27 + 8 = 147, matching the constant in the
    // size check below.
    std::set<int> expectedErrors = Union({Range(1, 11),
                                          Range(14, 27),
                                          Range(29, 62),
                                          Range(64, 100),
                                          Range(102, 117),
                                          Range(130, 156),
                                          {169, 170, 171, 173, 174, 176, 177, 178}});
    // Component values out of range: per corner spring (13 values), damper (6), geometry (11), tire (16)
    // and brake (4); per axle the anti-roll bar (5); the brake system (2) and the steering (3).
    const int perKind[][2] = {{13, 4}, {6, 4}, {11, 4}, {16, 4}, {4, 4}, {5, 2}, {2, 1}, {3, 1}};
    // Counts every component code added: 13×4 + 6×4 + 11×4 + 16×4 + 4×4 + 5×2 + 2 + 3 = 215. The
    // rows of perKind must follow the ComponentKind order up to COMPONENT_KIND_COUNT.
    size_t rangeCodes = 0;
    for (int kind = 0; kind < COMPONENT_KIND_COUNT; ++kind)
        for (int place = 0; place < perKind[kind][1]; ++place)
            for (int field = 0; field < perKind[kind][0]; ++field, ++rangeCodes)
                expectedErrors.insert(ComponentRangeCode(static_cast<ComponentKind>(kind), place, field));
    // Expects 147 + 215 = 362 codes. If two (kind, place, field) triples shared a code, or one
    // landed on a listed code, the set would be smaller and this check would fail.
    EXPECT_EQ(errors.size(), 147u + rangeCodes);
    EXPECT_EQ(errors, expectedErrors);

    std::set<int> notices = Codes([](ErrorCode code) {
        MessageBoxContent content;
        return BuildInfoMessage(code, false, &content);
    });
    // Notices 101..109 overlap the error range 102..117; code 101 is a notice only. Families are
    // told apart by the function called, not by the code.
    EXPECT_EQ(notices, Range(101, 109));

    std::set<int> warnings = Codes([](ErrorCode code) {
        MessageBoxContent content;
        return BuildWarningMessage(code, &content);
    });
    // Warnings cover 200..221 inclusive, 22 codes.
    EXPECT_EQ(warnings, Range(200, 221));
}

TEST(MessageCatalogue, JoinsSharedTailsAndValuesExactly)
{
    // These cases show how details are handled. For 153..156 an empty detail behaves like none and
    // drops the "reports the problem" paragraph. For 152 and 171 an empty detail is still
    // inserted, leaving a blank line or a double space. "%s%n%d" comes out literally, so a detail
    // is inserted as text, never used as a format.
    const std::vector<TextCase> cases = {
        {"tail A", 88, nullptr,
         std::string("A Number of Steps value greater than 2 is required for each\n"
                     "Iteration Parameter selected.\n") +
             kTailA},
        {"tail A after a blank line", 11, nullptr,
         std::string("The Engine's Powercurve contains a data point whose Engine RPM\n"
                     "is not greater than the Engine RPM value associated with the Set's\n"
                     "previous data point.\n\n"
                     "Make sure that the Engine RPM values specified define an\n"
                     "ascending data set. Try decreasing the Starting RPM value,\n"
                     "the RPM Step value, or the number of Data Points in use.\n\n") +
             kTailA},
        {"tail M", 151, nullptr,
         std::string("You are currently not connected to the Internet. Please start\n"
                     "up your Internet Connection and retry.\n\n") +
             kTailM},
        {"tail C", 93, nullptr, std::string("Unable to connect with the System Registry.\n") + kTailC},
        {"tail R", 94, nullptr,
         std::string("Unable to open the Acrobat Reader file extension\n"
                     "(.pdf) key in the System Registry.\n") +
             kTailR},
        {"tails G and L", 29, nullptr,
         std::string("The Transmission First Gear Ratio is too low.\n\n") + kTailG + kTailL},
        {"tails G and H", 40, nullptr,
         std::string("The Transmission Sixth Gear Ratio is too high.\n\n") + kTailG + kTailH},
        {"tail W without detail", 153, nullptr, std::string(kInternetInitHead) + kTailM},
        {"tail W with an empty detail", 153, "", std::string(kInternetInitHead) + kTailM},
        {"tail W with a detail", 153, "The server did not answer.",
         std::string(kInternetInitHead) + "Windows reports the problem to be:\nThe server did not answer.\n\n" +
             kTailM},
        {"tail W on the last internet code", 156, "Disk full",
         std::string("An Internet file transmission request has failed. The current attempt to submit data\n"
                     "must be terminated.\n\n"
                     "Windows reports the problem to be:\nDisk full\n\n") +
             kTailM},
        {"tail W, no detail, second code", 154, nullptr,
         std::string("An Internet Connection error has occured. The current attempt to submit data\n"
                     "must be terminated.\n\n") +
             kTailM},
        {"tail W, detail, third code", 155, "550 refused",
         std::string("An Internet communication protocol command has failed. The current attempt to submit data\n"
                     "must be terminated.\n\n"
                     "Windows reports the problem to be:\n550 refused\n\n") +
             kTailM},
        {"required detail", 152, "no mail program",
         std::string("A problem has occured performing the requested email submission\n"
                     "and must be terminated.\n\n"
                     "The problem was determined to be caused by:\n"
                     "no mail program\n\n") +
             kTailM},
        {"required detail, empty", 152, "",
         std::string("A problem has occured performing the requested email submission\n"
                     "and must be terminated.\n\n"
                     "The problem was determined to be caused by:\n"
                     "\n\n") +
             kTailM},
        {"submission limit", 171, "Summer 100%",
         "The Maximum number of contest submissions is 10 for any specific contest.\n"
         "You have already submitted 10 entries to the Summer 100% contest.\n"
         "Thank you for your submissions and good luck.\n"},
        {"submission limit, empty contest name", 171, "",
         "The Maximum number of contest submissions is 10 for any specific contest.\n"
         "You have already submitted 10 entries to the  contest.\n"
         "Thank you for your submissions and good luck.\n"},
        {"detail passed through as text", 152, "%s%n%d",
         std::string("A problem has occured performing the requested email submission\n"
                     "and must be terminated.\n\n"
                     "The problem was determined to be caused by:\n"
                     "%s%n%d\n\n") +
             kTailM},
        {"invalid value carries the version", 83, nullptr,
         "The File you have selected contains an invalid value.\n"
         "This file may have been corrupted.\n\n"
         "Please select a File created by this version\n"
         "of the Quillane program ( Version 4.10 )."},
        {"file version", 84, nullptr,
         "The Corvane File you have selected was not created\n"
         "by this version of the Corvane program ( Version 4.10 ).\n\n"
         "Data files created with other versions of this program\n"
         "or with other simulation software are not compatible with\n"
         "this version of the Corvane Program.\n\n"
         "Please select a File created by this program."},
    };
    // The case name is added to the failure message.
    for (const TextCase& c : cases)
        EXPECT_EQ(ErrorText(c.code, c.detail), c.expected) << c.name;
}

TEST(MessageCatalogue, ContestClosedAndMissingFileNameTheWebSite)
{
    std::string closed = ErrorText(173, "June 1");
    const std::string start = "You cannot submit an entry to this contest since it has already closed (on June 1).\n";
    const std::string end = "on other exciting contests for Tessaly software users.";
    // ASSERT stops the test before the substr calls below could run on a text too short for them.
    ASSERT_EQ(closed.compare(0, start.size(), start), 0) << closed;
    ASSERT_GE(closed.size(), start.size() + end.size());
    EXPECT_EQ(closed.substr(closed.size() - end.size()), end);
    std::string webLine = closed.substr(start.size(), closed.size() - start.size() - end.size());
    EXPECT_NE(webLine.find("www."), std::string::npos) << webLine;
    EXPECT_EQ(webLine.back(), '\n');

    // An empty closing date is still a given detail: the box shows, with nothing between the brackets.
    const std::string emptyDate = "You cannot submit an entry to this contest since it has already closed (on ).\n";
    // rfind(x, 0) == 0 is a starts-with check.
    EXPECT_EQ(ErrorText(173, "").rfind(emptyDate, 0), 0u);

    // Code 174 needs no detail, so the default null is accepted.
    std::string missing = ErrorText(174);
    EXPECT_EQ(missing.rfind("The Contest Information text file cannot be found. Please visit ", 0), 0u);
    EXPECT_NE(missing.find("www."), std::string::npos);
    const std::string missingEnd = "\nfor the lastest information on exciting contests for users of Tessaly Software.";
    EXPECT_EQ(missing.substr(missing.size() - missingEnd.size()), missingEnd);
}

TEST(MessageCatalogue, CodeRangesShareOneText)
{
    // All five codes build one identical text, and codes 65..71 share another. Codes 104 and 110,
    // on either side of the first range, have texts of their own.
    for (ErrorCode code = 105; code <= 109; ++code)
        EXPECT_EQ(ErrorText(code), "A shift RPM exceeds the Redline RPM") << code;
    const std::string powerCurve = "You have selected a Redline, Launch, or Shift\n"
                                   "RPM value that refers to a zero horsepower/torque\n"
                                   "power curve value. Lower the RPM value entered or\n"
                                   "open the Engine Power Curve Dialog Box and extend the\n"
                                   "power curve to higher speeds.";
    for (ErrorCode code = 65; code <= 71; ++code)
        EXPECT_EQ(ErrorText(code), powerCurve) << code;
    // One content is reused, so each build must replace the previous text.
    MessageBoxContent content;
    ASSERT_TRUE(BuildErrorMessage(104, false, nullptr, &content));
    EXPECT_EQ(content.text, "Launch RPM exceeds Redline RPM");
    ASSERT_TRUE(BuildErrorMessage(110, false, nullptr, &content));
    EXPECT_EQ(content.text, "2nd gear engagement RPM too low for Launch RPM");
}

TEST(MessageCatalogue, NoticesFillTheirRanges)
{
    MessageBoxContent content;
    // Notices 101 and 102 differ only in the quantity named and its limits.
    ASSERT_TRUE(BuildInfoMessage(101, false, &content));
    EXPECT_EQ(content.caption, "Out-of-Range Computed Torque Value");
    EXPECT_EQ(content.text, "The Horspower value entered is correct, but the \n"
                            "corresponding computed Torque value at the\n"
                            "given RPM is not within the range of torque values\n"
                            "allowable by this program.\n\n"
                            "In order to run the simulation, Torque values\n"
                            "must be within the range of 1 to 5000 lb-ft.");
    ASSERT_TRUE(BuildInfoMessage(102, false, &content));
    EXPECT_EQ(content.caption, "Out-of-Range Computed Power Value");
    EXPECT_EQ(content.text, "The Torque value entered is correct, but the \n"
                            "corresponding computed Power value at the\n"
                            "given RPM is not within the range of power values\n"
                            "allowable by this program.\n\n"
                            "In order to run the simulation, Power values\n"
                            "must be within the range of 1 to 7000 hp.");
}

TEST(MessageCatalogue, CaptionsButtonsAndIconsOfEachFamily)
{
    // Each case wraps one catalogue call, so all three families fit in one table. Lambdas without
    // captures convert to the function pointer.
    struct FlagCase {
        const char* name;
        bool (*build)(MessageBoxContent*);
        const char* caption;
        unsigned int flags;
    };
    // Errors show OK with a stop icon; asking for Cancel switches them to the information icon.
    // Notices always use the information icon, and 108 has its own caption. Warnings always show
    // OK and Cancel with an exclamation icon.
    const FlagCase cases[] = {
        {"error", [](MessageBoxContent* c) { return BuildErrorMessage(79, false, nullptr, c); }, "File Error",
         MB_OK | MB_ICONSTOP},
        {"error with Cancel", [](MessageBoxContent* c) { return BuildErrorMessage(81, true, nullptr, c); },
         "File Error", MB_OKCANCEL | MB_ICONINFORMATION},
        {"error 1", [](MessageBoxContent* c) { return BuildErrorMessage(1, false, nullptr, c); },
         "Incomplete Engine Data", MB_OK | MB_ICONSTOP},
        {"error 64", [](MessageBoxContent* c) { return BuildErrorMessage(64, false, nullptr, c); }, "Important!",
         MB_OK | MB_ICONSTOP},
        {"notice", [](MessageBoxContent* c) { return BuildInfoMessage(105, false, c); }, "Important!",
         MB_OK | MB_ICONINFORMATION},
        {"notice with Cancel", [](MessageBoxContent* c) { return BuildInfoMessage(106, true, c); }, "Important!",
         MB_OKCANCEL | MB_ICONINFORMATION},
        {"notice 108", [](MessageBoxContent* c) { return BuildInfoMessage(108, false, c); }, "Warning!",
         MB_OK | MB_ICONINFORMATION},
        {"warning", [](MessageBoxContent* c) { return BuildWarningMessage(200, c); }, "Warning!",
         MB_OKCANCEL | MB_ICONEXCLAMATION},
        {"last warning", [](MessageBoxContent* c) { return BuildWarningMessage(221, c); }, "Warning!",
         MB_OKCANCEL | MB_ICONEXCLAMATION},
    };
    for (const FlagCase& c : cases) {
        MessageBoxContent content;
        ASSERT_TRUE(c.build(&content)) << c.name;
        EXPECT_EQ(content.caption, c.caption) << c.name;
        EXPECT_EQ(content.flags, c.flags) << c.name;
        EXPECT_FALSE(content.text.empty()) << c.name;
    }
}

TEST(MessageCatalogue, AValueOutOfRangeNamesItsFieldComponentAndPlace)
{
    // The texts show corner places 0..3 as left front, right front, left rear, right rear, and
    // anti-roll bar place 1 as rear. Tires and steering get captions of their own; every other
    // kind shares the suspension caption.
    struct Case {
        ComponentKind kind;
        int place, field;
        const char* caption;
        const char* text;
    } cases[] = {
        {COMPONENT_BRAKE, 2, 3, "Invalid Suspension Data",
         "The Brake Friction Coefficient value of the Left Rear Brake is out of its range."},
        {COMPONENT_BRAKE_SYSTEM, 0, 1, "Invalid Suspension Data",
         "The Brake Pedal Gain value of the Brake System is out of its range."},
        {COMPONENT_TIRE, 1, 14, "Invalid Tire/Wheels Data",
         "The Surface Coefficient value of the Right Front Tire is out of its range."},
        {COMPONENT_TIRE, 3, 15, "Invalid Tire/Wheels Data",
         "The Tire Growth per RPM value of the Right Rear Tire is out of its range."},
        {COMPONENT_STEERING, 0, 0, "Invalid Steering Data",
         "The Maximum Steering Lock value of the Steering is out of its range."},
        {COMPONENT_ROLLBAR, 1, 4, "Invalid Suspension Data",
         "The Bar Length value of the Rear Anti-Roll Bar is out of its range."},
        {COMPONENT_SPRING, 0, 11, "Invalid Suspension Data",
         "The Spring Rate value of the Left Front Spring is out of its range."},
        {COMPONENT_GEOMETRY, 1, 8, "Invalid Suspension Data",
         "The Maximum Suspension Travel value of the Right Front Suspension Geometry is out of its range."},
        {COMPONENT_DAMPER, 3, 0, "Invalid Suspension Data",
         "The Bump Force value of the Right Rear Damper is out of its range."},
    };
    for (const Case& c : cases) {
        MessageBoxContent content;
        ASSERT_TRUE(BuildErrorMessage(ComponentRangeCode(c.kind, c.place, c.field), false, nullptr, &content))
            << c.text;
        EXPECT_EQ(content.caption, c.caption);
        // Every range text ends with the same instruction after a blank line.
        EXPECT_EQ(content.text, std::string(c.text) + "\n\nEnter a value within the limits of its editing dialog.");
        EXPECT_EQ(content.flags, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
        ComponentRangeParts parts;
        // Splitting must give back the same triple, so encoding and splitting are inverses over
        // valid parts.
        ASSERT_TRUE(SplitComponentRangeCode(ComponentRangeCode(c.kind, c.place, c.field), &parts));
        EXPECT_EQ(parts.kind, c.kind);
        EXPECT_EQ(parts.place, c.place);
        EXPECT_EQ(parts.field, c.field);
    }
    // Places and values a component does not have.
    MessageBoxContent content;
    // The anti-roll bar has places 0..1, steering has one place, and a brake has fields 0..3, so
    // each of these is one past its range.
    EXPECT_FALSE(BuildErrorMessage(ComponentRangeCode(COMPONENT_ROLLBAR, 2, 0), false, nullptr, &content));
    EXPECT_FALSE(BuildErrorMessage(ComponentRangeCode(COMPONENT_STEERING, 1, 0), false, nullptr, &content));
    EXPECT_FALSE(BuildErrorMessage(ComponentRangeCode(COMPONENT_BRAKE, 0, 4), false, nullptr, &content));
    ComponentRangeParts parts;
    // Codes just outside kFirstComponentRangeCode..kLastComponentRangeCode are refused.
    EXPECT_FALSE(SplitComponentRangeCode(kFirstComponentRangeCode - 1, &parts));
    EXPECT_FALSE(SplitComponentRangeCode(kLastComponentRangeCode + 1, &parts));
}

TEST(MessageCatalogue, TheRunTimeErrorAddsWhyTheRunStopped)
{
    const std::string head = "Corvane was unable to complete the simulation.\n"
                             "A more balanced combination of engine and vehicle\n"
                             "components is required.\n";
    // Without a detail, or with an empty one, the text is the head alone. A detail follows after a
    // blank line, with no newline after it.
    EXPECT_EQ(ErrorText(78), head);
    EXPECT_EQ(ErrorText(78, ""), head);
    EXPECT_EQ(ErrorText(78, "The run went on too long."), head + "\nThe run went on too long.");
}

TEST(MessageCatalogue, RefusesUnknownCodesAndMissingRequiredDetails)
{
    MessageBoxContent content;
    content.caption = "untouched";
    // Gaps between the known ranges, plus 101 and 200, which belong only to the notice and warning
    // families.
    const ErrorCode unknownErrors[] = {0, 12, 13, 28, 63, 101, 118, 129, 157, 168, 172, 175, 200, 0xFFFF};
    for (ErrorCode code : unknownErrors)
        EXPECT_FALSE(BuildErrorMessage(code, false, "detail", &content)) << code;
    // 100 and 110 sit one outside 101..109; 199 and 222 sit one outside 200..221.
    for (ErrorCode code : {0, 100, 110, 200})
        EXPECT_FALSE(BuildInfoMessage(static_cast<ErrorCode>(code), false, &content)) << code;
    for (ErrorCode code : {0, 101, 199, 222})
        EXPECT_FALSE(BuildWarningMessage(static_cast<ErrorCode>(code), &content)) << code;
    // These three codes need a detail, so a null detail is refused.
    for (ErrorCode code : {152, 171, 173})
        EXPECT_FALSE(BuildErrorMessage(static_cast<ErrorCode>(code), false, nullptr, &content)) << code;
    // A refused build leaves the content as it was.
    EXPECT_EQ(content.caption, "untouched");
}

TEST(MessageCatalogue, ShowHandsTheBoxToTheSinkOwnedByTheFocusWindow)
{
    // The recorder answers IDOK, and every Show call must pass its box to the sink with the focus
    // window as owner.
    MessageBoxRecorder recorder(IDOK);
    EXPECT_EQ(ShowError(80), IDOK);
    EXPECT_EQ(ShowInfo(105), IDOK);
    EXPECT_EQ(ShowWarning(207), IDOK);
    std::vector<RecordedMessageBox> boxes = recorder.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "File Error");
    EXPECT_EQ(boxes[0].text, "Unable to Write to the Selected File");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(boxes[1].caption, "Important!");
    EXPECT_EQ(boxes[2].caption, "Warning!");
    EXPECT_EQ(boxes[2].text, "You Are Selecting A Clutch as a power-coupling device.\n"
                             "If you proceed, torque converter stall, multiplier, and\n"
                             "slippage specs will be cleared.");
    for (const RecordedMessageBox& box : boxes)
        EXPECT_EQ(box.owner, MessageBoxOwner::FocusWindow);
}

TEST(MessageCatalogue, ReturnsTheButtonPressed)
{
    struct AnswerCase {
        int sinkAnswer;
        int (*show)();
        int expected;
    };
    // The box's own buttons decide the answer. An OK-only box returns IDOK whatever the sink said.
    // A box with Cancel returns the sink's answer, but 0 (the box failed) becomes IDCANCEL.
    const AnswerCase cases[] = {
        // A box with only OK answers OK, whatever the sink says (Escape on an OK box, a failed box).
        {IDCANCEL, [] { return ShowError(81); }, IDOK},
        {0, [] { return ShowError(81); }, IDOK},
        {IDCANCEL, [] { return ShowInfo(105); }, IDOK},
        {IDCANCEL, [] { return ShowError(81, true); }, IDCANCEL},
        {IDOK, [] { return ShowError(81, true); }, IDOK},
        {IDOK, [] { return ShowInfo(101, true); }, IDOK},
        {IDCANCEL, [] { return ShowInfo(101, true); }, IDCANCEL},
        {IDOK, [] { return ShowWarning(203); }, IDOK},
        {IDCANCEL, [] { return ShowWarning(203); }, IDCANCEL},
        // A box with Cancel that could not be shown counts as declined.
        {0, [] { return ShowWarning(203); }, IDCANCEL},
        {0, [] { return ShowError(81, true); }, IDCANCEL},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // A fresh recorder for each case. Its destruction at the end of the iteration restores the
        // previous sink before the next recorder installs itself.
        MessageBoxRecorder recorder(cases[i].sinkAnswer);
        EXPECT_EQ(cases[i].show(), cases[i].expected) << "case " << i;
    }
}

TEST(MessageCatalogue, AReturnedFailureIsShownOnceAndSuccessShowsNothing)
{
    struct Case {
        ErrorCode code;
        const char* text;  // null: no box
    } cases[] = {
        {0, nullptr},
        {kErrorFileOpen, "Unable to Open the Selected File"},
        {kErrorFileRead, "Unable to Read from the Selected File"},
    };
    // ShowIfFailed returns its argument unchanged; 0 means success and shows no box.
    for (const Case& c : cases) {
        // The default answer is IDOK.
        MessageBoxRecorder recorder;
        EXPECT_EQ(ShowIfFailed(c.code), c.code);
        if (!c.text) {
            EXPECT_TRUE(recorder.Boxes().empty()) << c.code;
            continue;
        }
        ASSERT_EQ(recorder.Boxes().size(), 1u) << c.code;
        EXPECT_EQ(recorder.Boxes()[0].caption, "File Error");
        EXPECT_EQ(recorder.Boxes()[0].text, c.text);
    }
}

TEST(MessageCatalogue, SinkCanBeReplacedAndRestored)
{
    // Passing nullptr replaces the sink and returns the earlier one. Because the recorder restores
    // whatever this call left, the second call can only return the default if a null argument
    // installs DefaultMessageBoxSink.
    MessageBoxSink original = SetMessageBoxSink(nullptr);
    EXPECT_EQ(original, &DefaultMessageBoxSink);
    {
        MessageBoxRecorder recorder;
        ShowError(79);
        EXPECT_EQ(recorder.Boxes().size(), 1u);
    }
    EXPECT_EQ(SetMessageBoxSink(nullptr), &DefaultMessageBoxSink);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
// On the host the exit status keeps the low 8 bits of the exit code.
const int kHostExitStatus = kAssertExitCode & 0xFF;

TEST(MessageCatalogueDeathTest, UnknownCodeEndsTheProgramThroughAssertFailed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An unknown code does not just fail; it ends the process through AssertFailed, and the
    // pattern also checks which source file is named.
    EXPECT_EXIT(ShowError(12), testing::ExitedWithCode(kHostExitStatus),
                "ASSERTION FAILURE.*File: MessageCatalogue.cpp ");
    // 200 is a warning code and 108 a notice code, so each Show function accepts only codes of its
    // own family.
    EXPECT_EXIT(ShowInfo(200), testing::ExitedWithCode(kHostExitStatus), "ASSERTION FAILURE");
    EXPECT_EXIT(ShowWarning(108), testing::ExitedWithCode(kHostExitStatus), "ASSERTION FAILURE");
}

TEST(MessageCatalogueDeathTest, MissingRequiredDetailEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // ShowError(152) without a detail ends the process, so the default detail is null, not an
    // empty string.
    EXPECT_EXIT(ShowError(152), testing::ExitedWithCode(kHostExitStatus), "ASSERTION FAILURE");
    EXPECT_EXIT(ShowError(171, false, nullptr), testing::ExitedWithCode(kHostExitStatus), "ASSERTION FAILURE");
    EXPECT_EXIT(ShowError(173), testing::ExitedWithCode(kHostExitStatus), "ASSERTION FAILURE");
}
#endif
