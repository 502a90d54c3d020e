// The catalogue's texts and the builder that joins them. Texts are fixed; the only values filled in
// when a box is shown are the detail texts (78, 152 to 156, 171, 173), the ranges of notices 101 and 102
// and the submission limit of 171; the texts of component values out of range are joined from the
// names of the component, its place and the value.
#include "shell/MessageCatalogue.h"

#include "shell/Assert.h"
#include "shell/ComponentCodes.h"
#include "shell/MessageBoxSeam.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Tails shared by several entries.
#define TAIL_A                                                                                                         \
    "For more information, refer to the Installation And Overview\n"                                                   \
    "manual supplied with your software package."
// Same sentence as TAIL_A, but it ends in a newline. Entries 111, 151 and 152 to 156 use it.
// Adjacent literals are simply pasted together, so whatever comes before this tail must end in its
// own line break, or the two sentences run together.
#define TAIL_M                                                                                                         \
    "For more information, refer to the Installation And Overview \n"                                                  \
    "manual supplied with your software package.\n"
// Same sentence again, with the line broken after "And". Entries 93, 96 and 100 use it, and TAIL_R
// ends with the same words.
#define TAIL_C                                                                                                         \
    "For more information, refer to the Installation And\n"                                                            \
    "Overview manual supplied with your software package."
// Used by the registry and reader entries 94, 95 and 97 to 99. It already carries TAIL_C's
// sentence, so an entry takes one of the two, never both.
#define TAIL_R                                                                                                         \
    "Adobe Acrobat Reader (version 3.0 or higher) must be \n"                                                          \
    "installed in order to view the Corvane User Manual.\n"                                                            \
    "For more information, refer to the Installation And\n"                                                            \
    "Overview manual supplied with your software package."
// Ends in an empty line so that the TAIL_L or TAIL_H pasted after it starts its own paragraph.
// Each of entries 29 to 40 pairs it with exactly one of them.
#define TAIL_G                                                                                                         \
    "Although the gear ratio entered is within range, the\n"                                                           \
    "simulation additionally requires the transmission's\n"                                                            \
    "gear ratios to be numerically descending in value.\n\n"
// Advice for the "too low" entries 29 to 34.
#define TAIL_L                                                                                                         \
    "Increase the gear ratio so that it is at least 0.01 \n"                                                           \
    "greater than the next lowest gear ratio.\n"
// Advice for the "too high" entries 35 to 40.
#define TAIL_H                                                                                                         \
    "Decrease the gear ratio so that it is at least 0.01 \n"                                                           \
    "less than the next highest gear ratio.\n"

// Where the contest messages send the user.
#define MAKER_WEB_ADDRESS "www.tessaly.com"
// Pasted into entry 173's tail, and entry 174 uses the address macro directly. Both macros are
// #undef'd after the tables, so no later code can reach them.
#define CONTEST_WEB_LINE "Please visit " MAKER_WEB_ADDRESS " for the latest information\n"

// Before this many entries per contest the upload is refused (code 171).
const int kMaxContestSubmissions = 10;
// The ranges that notices 101 and 102 quote: the engine torque (lb-ft) and power (hp) limits.
const double kMinTorque = 1;
// These limits are doubles because FormatText hands them to "%.0f". An integer type here would no
// longer match the format. With these values, entry 101's tail reads "1 to 5000 lb-ft.".
const double kMaxTorque = 5000;
// Quoted by entry 102's tail through "%.0f", so it must also stay a double.
const double kMinPower = 1;
// With kMinPower this gives entry 102 the text "1 to 7000 hp.".
const double kMaxPower = 7000;

// Added only for WindowsReport entries whose detail is non-empty. For example, entry 153 with
// detail "D" becomes head + "Windows reports the problem to be:\nD\n\n" + TAIL_M.
const char kWindowsReportHead[] = "Windows reports the problem to be:\n";
// Every warning box gets this caption, whatever caption its entry carries.
const char kWarningCaption[] = "Warning!";

// What goes between an entry's head and its tail.
enum class Insert : unsigned char {
    // The head alone, followed by the tail when there is one.
    None,
    // Only a null detail fails the build; an empty string is accepted and leaves the head followed
    // directly by the tail.
    Detail,           // the detail text, required
    WindowsReport,    // "Windows reports the problem to be:" with the detail, when one is given
    Reason,           // the detail after an empty line, when one is given
    // After formatting, the entry's tail (if any) is still appended.
    SubmissionLimit,  // the head is a format for the limit (twice) and the contest named by the detail
    // BuildText returns before the common tail step, so this format is not appended a second time
    // as raw text.
    TorqueRange,      // the tail is a format for the torque range
    // Handled like TorqueRange, with the power limits in place of the torque ones.
    PowerRange,       // the tail is a format for the power range
};

struct CatalogueEntry {
    ErrorCode first;  // the entry serves codes first..last
    ErrorCode last;
    const char* caption;
    const char* head;
    // The defaults let the plain rows list only codes, caption and head.
    Insert insert = Insert::None;
    const char* tail = nullptr;
};

// Searched by BuildErrorMessage. FindEntry takes the first row whose inclusive range holds the
// code, so ranges in this table must not overlap, or the later row is never reached. A code found
// in no row is then tried as a component-value code.
const CatalogueEntry kErrorEntries[] = {
    {1, 1, "Incomplete Engine Data", "Engine Description Required"},
    {2, 2, "Incomplete Engine Data", "Engine Class Type selection Required"},
    {3, 3, "Incomplete Engine Data", "Engine Volume Displacement Required"},
    {4, 4, "Incomplete Engine Data", "Peak Power value Required"},
    {5, 5, "Incomplete Engine Data", "Peak Power RPM value Required"},
    {6, 6, "Incomplete Engine Data", "Peak Torque value Required"},
    {7, 7, "Incomplete Engine Data", "Peak Torque RPM value Required"},
    {8, 8, "Incomplete Engine Data", "A valid set of Power Curve-RPM values is Required"},
    {9, 9, "Incomplete Engine Data", "A valid set of Power Curve-Power values is Required"},
    {10, 10, "Incomplete Engine Data", "A valid set of Power Curve-Torque values is Required"},
    {11, 11, "Incomplete Engine Data",
     "The Engine's Powercurve contains a data point whose Engine RPM\n"
     "is not greater than the Engine RPM value associated with the Set's\n"
     "previous data point.\n\n"
     "Make sure that the Engine RPM values specified define an\n"
     "ascending data set. Try decreasing the Starting RPM value,\n"
     "the RPM Step value, or the number of Data Points in use.\n\n" TAIL_A},
    {14, 14, "Incomplete Drivetrain Data", "Transmission Description Required"},
    {15, 15, "Incomplete Drivetrain Data", "Transmission Shift Type selection Required"},
    {16, 16, "Incomplete Drivetrain Data", "Number of Transmission Gears value Required"},
    {17, 17, "Incomplete Drivetrain Data", "Transmission Coupling type selection Required"},
    {18, 18, "Incomplete Drivetrain Data", "Torque Converter Stall Speed value Required"},
    {19, 19, "Incomplete Drivetrain Data", "Torque Converter Multiplier value Required"},
    {20, 20, "Incomplete Drivetrain Data", "Torque Converter Slippage value Required"},
    {21, 21, "Incomplete Drivetrain Data", "Transmission Gear Ratio Required"},
    {22, 22, "Incomplete Drivetrain Data", "Transmission Second Gear Ratio Required"},
    {23, 23, "Incomplete Drivetrain Data", "Transmission Third Gear Ratio Required"},
    {24, 24, "Incomplete Drivetrain Data", "Transmission Fourth Gear Ratio Required"},
    {25, 25, "Incomplete Drivetrain Data", "Transmission Fifth Gear Ratio Required"},
    {26, 26, "Incomplete Drivetrain Data", "Transmission Sixth Gear Ratio Required"},
    {27, 27, "Incomplete Drivetrain Data", "Rear Axle Gear Ratio Required"},
    {29, 29, "Gear Ratio Error Constraint", "The Transmission First Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {30, 30, "Gear Ratio Error Constraint", "The Transmission Second Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {31, 31, "Gear Ratio Error Constraint", "The Transmission Third Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {32, 32, "Gear Ratio Error Constraint", "The Transmission Fourth Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {33, 33, "Gear Ratio Error Constraint", "The Transmission Fifth Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {34, 34, "Gear Ratio Error Constraint", "The Transmission Sixth Gear Ratio is too low.\n\n" TAIL_G TAIL_L},
    {35, 35, "Gear Ratio Error Constraint", "The Transmission First Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {36, 36, "Gear Ratio Error Constraint", "The Transmission Second Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {37, 37, "Gear Ratio Error Constraint", "The Transmission Third Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {38, 38, "Gear Ratio Error Constraint", "The Transmission Fourth Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {39, 39, "Gear Ratio Error Constraint", "The Transmission Fifth Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {40, 40, "Gear Ratio Error Constraint", "The Transmission Sixth Gear Ratio is too high.\n\n" TAIL_G TAIL_H},
    {41, 41, "Incomplete Vehicle Data", "Vehicle Description Required"},
    {42, 42, "Incomplete Vehicle Data", "Vehicle Center Of Gravity (CG) Required"},
    {43, 43, "Incomplete Vehicle Data", "Vehicle Weight value Required"},
    {44, 44, "Incomplete Vehicle Data", "Vehicle Wheelbase value Required"},
    {45, 45, "Incomplete Vehicle Data", "Vehicle Drive Wheels selection Required"},
    {46, 46, "Incomplete Vehicle Data", "Vehicle Track Width Value Required"},
    {47, 47, "Incomplete Vehicle Data", "Vehicle Frontal Area value Required"},
    {48, 48, "Incomplete Vehicle Data", "Vehicle Drag Coefficient value Required"},
    {49, 49, "Incomplete Vehicle Data", "Vehicle Lift Coefficient value Required"},
    {50, 50, "Incomplete Vehicle Data", "Vehicle Wing data value Required"},
    {51, 51, "Incomplete Tire/Wheels Data", "Tire/Wheels Description Required"},
    {52, 52, "Incomplete Tire/Wheels Data", "Drive Wheel Width value Required"},
    {53, 53, "Incomplete Tire/Wheels Data", "Tire Traction Coefficient value Required"},
    {54, 54, "Incomplete Tire/Wheels Data", "Tire Growth Factor value Required"},
    {55, 55, "Incomplete Tire/Wheels Data", "Tire Diameter value Required"},
    {56, 56, "Incomplete Driving Data", "Driving Style Description Required"},
    {57, 57, "Incomplete Driving Data", "Redline RPM value Required"},
    {58, 58, "Incomplete Driving Data", "Shift Time value Required"},
    {59, 59, "Incomplete Driving Data", "Steer Time value Required"},
    {60, 60, "Incomplete Driving Data", "Launch RPM value Required"},
    {61, 61, "Incomplete Driving Data", "Driver Shift Accuracy value Required"},
    {62, 62, "Incomplete Driving Data", "Driver Shift Error RPM range value Required"},
    {64, 64, "Important!",
     "The specified power curve does not contain any\n"
     "horsepower/torque values at the higher engine speeds\n"
     "currently in use by one or more of the Launch, Shift\n"
     "or Redline RPM Driving Style parameters.\n\n"
     "The Driving Style RPM values will be reset so that you\n"
     "can specify new values to work with this power curve.\n"},
    {65, 71, "Important!",
     "You have selected a Redline, Launch, or Shift\n"
     "RPM value that refers to a zero horsepower/torque\n"
     "power curve value. Lower the RPM value entered or\n"
     "open the Engine Power Curve Dialog Box and extend the\n"
     "power curve to higher speeds."},
    {72, 72, "Incomplete Weather Data", "Weather Description Required"},
    {73, 73, "Incomplete Weather Data", "Barometric Pressure value Required"},
    {74, 74, "Incomplete Weather Data", "Humidity value Required"},
    {75, 75, "Incomplete Weather Data", "Elevation value Required"},
    {76, 76, "Incomplete Weather Data", "Wind Speed value Required"},
    {77, 77, "Incomplete Weather Data", "Temperature value Required"},
    {78, 78, "Simulation Run Time Error",
     "Corvane was unable to complete the simulation.\n"
     "A more balanced combination of engine and vehicle\n"
     "components is required.\n",
     Insert::Reason},
    {79, 79, "File Error", "Unable to Open the Selected File"},
    {80, 80, "File Error", "Unable to Write to the Selected File"},
    {81, 81, "File Error", "Unable to Read from the Selected File"},
    {82, 82, "File Error", "Unable to Close the Selected File"},
    {83, 83, "File Error",
     "The File you have selected contains an invalid value.\n"
     "This file may have been corrupted.\n\n"
     "Please select a File created by this version\n"
     "of the "
     "Quillane"
     " program"
     " ( Version "
     "4.10"
     " )."},
    {84, 84, "Invalid File Version",
     "The Corvane File you have selected was not created\n"
     "by this version of the Corvane program"
     " ( Version "
     "4.10"
     " ).\n\n"
     "Data files created with other versions of this program\n"
     "or with other simulation software are not compatible with\n"
     "this version of the Corvane Program.\n\n"
     "Please select a File created by this program."},
    {85, 85, "Invalid File Version",
     "The Pistora File you have selected is an early version\n"
     "that does not contain Engine Power Curve data.\n"
     "Only Version 3.08 or greater Pistora Files can be\n"
     "used for importing into the Corvane Program.\n\n"
     "Please select a Pistora File version 3.08 or greater."},
    {86, 86, "Iterator Testing Error", "A valid baseline engine is Required"},
    {87, 87, "Iterator Testing Error",
     "The total tests required for Iteration must be greater\n"
     "than 2. Make sure that the Iterator's Setup parameters\n"
     "have been specified using the Iterator Setup Dialog Box.\n" TAIL_A},
    {88, 88, "Iterator Testing Error",
     "A Number of Steps value greater than 2 is required for each\n"
     "Iteration Parameter selected.\n" TAIL_A},
    {89, 89, "Iterator Testing Error",
     "An Iteration Data Type specification has been duplicated.\n"
     "Make sure that the Data Type specified for each\n"
     "Iteration Parameter occurs only once.\n" TAIL_A},
    {90, 90, "Iterator Testing Error",
     "Unable to create the new Best Results Corvane Document.\n"
     "The system may have insufficient memory available.\n"
     "This problem may be correctable by closing some of\n"
     "the documents currently open.\n" TAIL_A},
    {91, 91, "Iterator Testing Error",
     "Unable to add the Quick Setup Iteration Parameters\n"
     "requested.  This problem is due to insufficient Iteration\n"
     "Parameters available for use. Decrease the number\n"
     "of Iteration Parameters in use and then retry."},
    {92, 92, "Iterator Testing Error",
     "You have selected parameters and step values that have\n"
     "resulted in an Iterator test series of over 300-million \n"
     "cycles (may take longer than 1 year to calculate).\n"
     "Increase the step values and try again.\n"},
    {93, 93, "User Manual Error", "Unable to connect with the System Registry.\n" TAIL_C},
    {94, 94, "User Manual Error",
     "Unable to open the Acrobat Reader file extension\n"
     "(.pdf) key in the System Registry.\n" TAIL_R},
    {95, 95, "User Manual Error",
     "Unable to read the Document Type value associated\n"
     "with the (.pdf) key in the System Registry.\n" TAIL_R},
    {96, 96, "User Manual Error", "Unable to close sub-key in the System Registry.\n" TAIL_C},
    {97, 97, "User Manual Error",
     "Unable to open the Acrobat Reader Document Type\n"
     "sub-key in the System Registry.\n" TAIL_R},
    {98, 98, "User Manual Error",
     "Unable to read the command line value associated\n"
     "with the Acrobat Reader Document Type sub-key in the\n"
     "System Registry.\n" TAIL_R},
    {99, 99, "User Manual Error",
     "The command line value associated with the Acrobat\n"
     "Reader Document Type in the System Registry is invalid.\n" TAIL_R},
    {100, 100, "User Manual Error",
     "Unable to start the Acrobat Reader program.\n"
     "Adobe Acrobat Reader (version 3.0 or higher)\n"
     "is required for viewing of the Corvane User Manual.\n" TAIL_C},
    {102, 102, "Incomplete Driving Data", "Redline RPM too low for Torque Converter Stall RPM"},
    {103, 103, "Incomplete Driving Data", "Launch RPM exceeds Torque Converter Stall RPM"},
    {104, 104, "Incomplete Driving Data", "Launch RPM exceeds Redline RPM"},
    {105, 109, "Incomplete Driving Data", "A shift RPM exceeds the Redline RPM"},
    {110, 110, "Incomplete Driving Data", "2nd gear engagement RPM too low for Launch RPM"},
    {111, 111, "File Export Error",
     "After converting the file name entered to the DOS 8 \n"
     "character limit, the resulting file name matches the \n"
     "name of a file already present. Please enter a unique file \n"
     "name that contains no more than 8 characters.\n" TAIL_M},
    {112, 112, "File Export Error",
     "Simulation results are missing. Run the simulation on\n"
     "this Corvane document and then retry file exporting.\n"},
    {113, 113, "File Export Error",
     "File exporting requires that the units are set to \n"
     "Domestic/English. Please select these units and retry.\n"},
    {114, 114, "Track Error", "Error in track data.\n"},
    {115, 115, "Incomplete Suspension Data", "Suspension Description Required"},
    {116, 116, "Data Zones Setup Error",
     "A data zone range has been setup with its maximum limit\n"
     "less than or equal to its minimum limit.\n\n"
     "Make sure that the data zone range you enter defines\n"
     "the zone's maximum limit to be greater than its minimum limit.\n\n" TAIL_A},
    {117, 117, "Data Zones Setup Error",
     "A data zone range has been setup so that it overlaps one\n"
     "or more other zones.\n\n"
     "Make sure that the data zone range you enter contains minimum\n"
     "and maximum limits that do not overlap other data zone ranges.\n\n" TAIL_A},
    {130, 130, "Pagewell Error", "Unable to Open the Pagewell Input File"},
    {131, 131, "Pagewell Error", "Unable to Write to the Pagewell Input File"},
    {132, 132, "Pagewell Error", "Unable to Close the Pagewell Input File"},
    {133, 133, "Pagewell Error", "Unable to Open the Pagewell Ouput File"},
    {134, 134, "Pagewell Error", "Unable to Write to the Pagewell Output File"},
    {135, 135, "Pagewell Error", "Unable to Close the Pagewell Output File"},
    {136, 136, "Pagewell Error", "Unable to determine System Default Printer"},
    {137, 137, "Pagewell Error", "Unable to start the Application required for viewing the Pagewell Output file."},
    {138, 138, "Pagewell Error", "Invalid Input Report File name specified."},
    {139, 139, "Pagewell Error", "Invalid Ouput Report File name specified."},
    {140, 140, "Pagewell Error", "Invalid Logo File name specified."},
    {141, 141, "Pagewell Error", "Invalid Page Bottom File name specified."},
    {142, 142, "Pagewell Error", "Unable to Open the Pagewell Page Footer File"},
    {143, 143, "Pagewell Error", "Unable to Close the Pagewell Page Footer File"},
    {144, 144, "Pagewell Error", "Invalid Table of Contents File name specified."},
    {145, 145, "Pagewell Error", "Invalid Full Glossary File name specified."},
    {146, 146, "Pagewell Error", "Invalid Mini Glossary File name specified."},
    {147, 147, "Pagewell Error", "Unable to Open the Pagewell Glossary File"},
    {148, 148, "Pagewell Error", "Unable to Close the Pagewell Glossary File"},
    {149, 149, "Pagewell Error", "Unable to Open the Pagewell Table of Contents File"},
    {150, 150, "Pagewell Error", "Unable to Close the Pagewell Table of Contents File"},
    {151, 151, "Internet connection not available",
     "You are currently not connected to the Internet. Please start\n"
     "up your Internet Connection and retry.\n\n" TAIL_M},
    {152, 152, "Email Submission Error",
     "A problem has occured performing the requested email submission\n"
     "and must be terminated.\n\n"
     "The problem was determined to be caused by:\n",
     Insert::Detail, "\n\n" TAIL_M},
    {153, 153, "Internet Communication Error",
     "An Internet Initialization error has occured. The current attempt to submit data\n"
     "must be terminated.\n\n",
     Insert::WindowsReport, TAIL_M},
    {154, 154, "Internet Communication Error",
     "An Internet Connection error has occured. The current attempt to submit data\n"
     "must be terminated.\n\n",
     Insert::WindowsReport, TAIL_M},
    {155, 155, "Internet Communication Error",
     "An Internet communication protocol command has failed. The current attempt to submit data\n"
     "must be terminated.\n\n",
     Insert::WindowsReport, TAIL_M},
    {156, 156, "Internet Communication Error",
     "An Internet file transmission request has failed. The current attempt to submit data\n"
     "must be terminated.\n\n",
     Insert::WindowsReport, TAIL_M},
    {169, 169, "Contest Entry Error", "Contest Submission requires the entry of a valid Contest Number"},
    {170, 170, "Contest Entry Error",
     "Contest Submission requires the Contest Entry to be saved to disk.\n"
     "Please Save the current Document and then retry Contest Submission."},
    {171, 171, "Contest Entry Error",
     "The Maximum number of contest submissions is %d for any specific contest.\n"
     "You have already submitted %d entries to the %s contest.\n"
     "Thank you for your submissions and good luck.\n",
     Insert::SubmissionLimit},
    {173, 173, "Contest Entry Error", "You cannot submit an entry to this contest since it has already closed (on ",
     Insert::Detail, ").\n" CONTEST_WEB_LINE "on other exciting contests for Tessaly software users."},
    {174, 174, "Contest Information File missing",
     "The Contest Information text file cannot be found. Please visit " MAKER_WEB_ADDRESS "\n"
     "for the lastest information on exciting contests for users of Tessaly Software."},
    {176, 176, "File Error",
     "Unable to Read the Simulation Results saved with the Selected File.\n"
     "The results file is damaged, or it belongs to another version\n"
     "of this document.\n\n"
     "The document has been opened without Simulation Results.\n"
     "Run the simulation again to see its results."},
    {177, 177, "File Error",
     "The Selected File belongs to another Corvane document\n"
     "that is open in this program.\n\n"
     "Close that document first, or save this one under another name.\n"
     "Nothing has been saved."},
    {178, 178, "File Error",
     "Unable to Read the Simulation Results Setup file Corvane.ini\n"
     "in the program's folder as text.\n\n"
     "The file has been left as it is: new documents take the default\n"
     "Simulation Results Setup values, and the values chosen in\n"
     "Simulation, Results Setup are not saved in it."},
};

// Searched only by BuildInfoMessage, which always passes a null detail. Rows here can therefore
// use only None, TorqueRange or PowerRange; a Detail or SubmissionLimit row would never build.
// Codes 101 to 109 also appear in the error table, which does no harm because each table is
// searched on its own.
const CatalogueEntry kInfoEntries[] = {
    {101, 101, "Out-of-Range Computed Torque Value",
     "The Horspower value entered is correct, but the \n"
     "corresponding computed Torque value at the\n"
     "given RPM is not within the range of torque values\n"
     "allowable by this program.\n\n"
     "In order to run the simulation, Torque values\n"
     "must be within the range of ",
     Insert::TorqueRange, "%.0f to %.0f lb-ft."},
    {102, 102, "Out-of-Range Computed Power Value",
     "The Torque value entered is correct, but the \n"
     "corresponding computed Power value at the\n"
     "given RPM is not within the range of power values\n"
     "allowable by this program.\n\n"
     "In order to run the simulation, Power values\n"
     "must be within the range of ",
     Insert::PowerRange, "%.0f to %.0f hp."},
    {103, 103, "Important!",
     "You have selected a Torque Converter Stall Rpm\n"
     "that is too high for a Shift Rpm. Unless you correct \n"
     "this situation (by increasing the Shift Rpm or\n"
     "lowering the Converter Stall Rpm) the trans will\n"
     "shift at the starting line or skip over gears during\n"
     "the race."},
    {104, 104, "Important!",
     "You have selected a Shift Rpm that is too low \n"
     "for the Converter Stall Rpm. Unless you \n"
     "correct this situation (by increasing the Shift\n"
     "Rpm or lowering the converter Stall Rpm) the\n"
     "trans will shift at the starting line or skip over\n"
     "gears during the race."},
    {105, 105, "Important!",
     "To calculate gear data you must:\n"
     "1) have least one gear ratio selected.\n"
     "2) have a rear differential gear ratio selected.\n"
     "3) have the rear tire diameters selected.\n"
     "4) have a valid engine selected.\n"
     "Input the necessary data and try again."},
    {106, 106, "Important!",
     "The Display Monitor's color depth setting has been changed to a \n"
     "low color mode with less than or equal to 256 colors available.\n\n"
     "In this low color mode, the Corvane's enhanced color features will \n"
     "not be available for use.\n\n"
     "For more information, refer to the Installation And Overview \n"
     "manual supplied with your software package.\n"},
    {107, 107, "Important!",
     "To calculate ideal gears you must:\n"
     "1) have the rear tire diameters selected.\n"
     "2) have a valid engine selected.\n"
     "3) have a valid track selected.\n"
     "Input the necessary data and try again."},
    {108, 108, "Warning!",
     "You did not define a start/finish line location.\n"
     "The start/finish line will be automatically set\n"
     "to be half way between the first and second\n"
     "control points in the track."},
    {109, 109, "Important!",
     "One or more Simulation Results Setup values could not be\n"
     "used (not a number, or out of range) and have been reset\n"
     "to their default values.\n\n"
     "Check them in Simulation, Results Setup."},
};

// Every row is Insert::None because BuildWarningMessage passes no detail. Every box is shown with
// OK and Cancel, so each text says what pressing OK will change.
const CatalogueEntry kWarningEntries[] = {
    {200, 200, "Warning!",
     "If you proceed, all displayed Power and\n"
     "Torque data will be reset.\n\n"
     "Press OK to reset Power and Torque data or\n"
     "choose Cancel to leave data values intact."},
    {201, 201, "Warning!",
     "The transmission's coupling type has been changed\n"
     "for the document registered as the Iterator's Baseline\n"
     "configuration. If you proceed, the Iterator will have to\n"
     "reset all iteration parameters.\n\n"
     "Press OK to reset all iteration parameters or choose\n"
     "Cancel to exit Iterator."},
    {202, 202, "Warning!",
     "The transmission's number of gears has been changed\n"
     "for the document registered as the Iterator's Baseline\n"
     "configuration. If you proceed, the Iterator will have to\n"
     "reset all iteration parameters.\n\n"
     "Press OK to reset all iteration parameters or choose\n"
     "Cancel to exit Iterator."},
    {203, 203, "Warning!",
     "If you proceed, the current Power Curve will be\n"
     "recomputed using the currently specified Peak Power\n"
     "and Peak Torque values.\n\n"
     "Press OK to continue or choose Cancel \n"
     "to leave the current Power Curve intact."},
    {204, 204, "Warning!",
     "The vehicle has deomstrated an excessive yaw angle.\n"
     "Possible causes are a short wheelbase, extreme CG,\n"
     "location or very slick tires. Simulation will be halted."},
    {205, 205, "Warning!",
     "The vehicle has deomstrated an excessive roll angle.\n"
     "Possible causes are a short track width or wheelbase,\n"
     "high CG location, inadequate spring rates, or.\n"
     "excessively sticky tires. Simulation will be halted."},
    {206, 206, "Warning!",
     "You have selected jet or rocket engine propulsion.\n"
     "If you proceed, engine power curves, transmission,\n"
     "driveline, and driving style choices will be dimmed\n"
     "and excluded from the simulation.\n\n"
     "You can switch back to IC engines by selecting any\n"
     "of the choices in the Typical IC Engines menu or by\n"
     "selecting the IC Engine choice from the Engine Type menu."},
    {207, 207, "Warning!",
     "You Are Selecting A Clutch as a power-coupling device.\n"
     "If you proceed, torque converter stall, multiplier, and\n"
     "slippage specs will be cleared."},
    {208, 208, "Warning!",
     "You have selected a Redline Rpm that is too low for\n"
     "the current Torque Converter Stall Rpm. If you proceed,\n"
     "the Redline Rpm will be increased to accommodate the\n"
     "higher Converter Stall."},
    {209, 209, "Warning!",
     "You have selected a Redline Rpm that is lower\n"
     "than the Launch Rpm or a Shift Rpm. If you\n"
     "proceed, the Redline Rpm will be increased\n"
     "to match the higher Launch/Shift Rpm."},
    {210, 210, "Warning!",
     "You have selected a Torque Converter Stall\n"
     "Rpm that is too high for the current Redline Rpm.\n"
     "If you proceed, the Redline Rpm will be increased \n"
     "to accommodate the higher Converter Stall."},
    {211, 211, "Warning!",
     "You have selected a Launch Rpm that is more\n"
     "than 300 rpm higher than the 2nd Gear\n"
     "Engagement Rpm. If you proceed, the Launch\n"
     "Rpm will be decreased to prevent skipping\n"
     "gears and ensure proper program function."},
    {212, 212, "Warning!",
     "You have selected a Launch Rpm that\n"
     "exceeds the Converter Stall Rpm. If you\n"
     "proceed, the Launch Rpm will be reduced\n"
     "to match the Converter Stall Rpm."},
    {213, 213, "Warning!",
     "You have selected a Launch/Shift Rpm that\n"
     "is higher than the Redline Rpm. If you\n"
     "proceed, the redline Rpm will be increased\n"
     "to match the higher Launch/Shift Rpm."},
    {214, 214, "Warning!",
     "You have selected a 2nd Gear Enagagement Rpm\n"
     "that is too low for the Launch Rpm. If you proceed,\n"
     "the 2nd Gear Engagement Rpm will be increased \n"
     "to prevent the trans from skipping gears and to\n"
     "ensure proper program function."},
    {215, 215, "Warning!",
     "You have selected a Redline RPM value that refers\n"
     "to a zero horsepower/torque power curve value.\n"
     "If you proceed, the Redline RPM value will be \n"
     "decreased to the power curve's maximum RPM value."},
    {216, 216, "Warning!",
     "You have selected a Launch RPM value that refers\n"
     "to a zero horsepower/torque power curve value.\n"
     "If you proceed, the Launch RPM value will be \n"
     "decreased to the power curve's maximum RPM value."},
    {217, 217, "Warning!",
     "You have selected a Shift RPM value that refers\n"
     "to a zero horsepower/torque power curve value.\n"
     "If you proceed, the Shift RPM value will be \n"
     "decreased to the power curve's maximum RPM value."},
    {218, 218, "Warning!",
     "You have selected a left front spring rate\n"
     "that will not provide adequate force to keep\n"
     "the chassis off the bump stop. Select a stronger\n"
     "spring and/or longer suspensoin travel."},
    {219, 219, "Warning!",
     "You have selected a right front spring rate\n"
     "that will not provide adequate force to keep\n"
     "the chassis off the bump stop. Select a stronger\n"
     "spring and/or longer suspensoin travel."},
    {220, 220, "Warning!",
     "You have selected a left rear spring rate\n"
     "that will not provide adequate force to keep\n"
     "the chassis off the bump stop. Select a stronger\n"
     "spring and/or longer suspensoin travel."},
    {221, 221, "Warning!",
     "You have selected a right rear spring rate\n"
     "that will not provide adequate force to keep\n"
     "the chassis off the bump stop. Select a stronger\n"
     "spring and/or longer suspensoin travel."},
};

#undef TAIL_A
#undef TAIL_M
#undef TAIL_C
#undef TAIL_R
#undef TAIL_G
#undef TAIL_L
#undef TAIL_H
#undef CONTEST_WEB_LINE
#undef MAKER_WEB_ADDRESS

// ---- component values out of range (ComponentCodes.h) ----

struct ComponentNames {
    // Several components share a caption; only the component name tells them apart in the text.
    const char* caption;
    const char* name;
    // Indexed by the place decoded from the code. A null slot makes the builder refuse that place.
    const char* const* places;               // kComponentPlaces entries, null where there is no such place
    // Aggregate initialization fills the unlisted slots with null, and the builder reads null as
    // "no such field". The compiler rejects a row longer than kComponentFields; the Tire row, with
    // 16 names, is the longest here.
    const char* fields[kComponentFields];    // in the order of the component's parameters; null past the last
};

// Each name ends in a space so the builder can paste place and component directly, e.g. "Right
// Front " + "Spring" gives "Right Front Spring".
const char* const kCornerNames[kComponentPlaces] = {"Left Front ", "Right Front ", "Left Rear ", "Right Rear "};
// Axle parts have only two places. Slots 2 and 3 are null, so a code naming them is refused.
const char* const kAxleNames[kComponentPlaces] = {"Front ", "Rear ", nullptr, nullptr};
// Slot 0 is an empty string, not null, so the component name stands alone. Any other place is
// refused.
const char* const kNoPlace[kComponentPlaces] = {"", nullptr, nullptr, nullptr};

// Indexed by the kind decoded from the code, so the rows must stay in the order of the kinds in
// ComponentCodes.h, and each row's field names in the order of that component's parameters.
const ComponentNames kComponentNames[COMPONENT_KIND_COUNT] = {
    {"Invalid Suspension Data", "Spring", kCornerNames,
     {"Number of Coils", "Coil Inside Diameter", "Wire Width", "Torsion Bar Length", "Torsion Bar Inner Diameter",
      "Torsion Bar Outer Diameter", "Torsion Arm Length", "Number of Leaves", "Leaf Half Length", "Leaf Width",
      "Leaf Thickness", "Spring Rate", "Spring Type"}},
    {"Invalid Suspension Data", "Damper", kCornerNames,
     {"Bump Force", "Bump Velocity", "Bump Slope", "Rebound Force", "Rebound Velocity", "Rebound Slope"}},
    {"Invalid Suspension Data", "Suspension Geometry", kCornerNames,
     {"Spring Installation Ratio", "Spring Distance d1", "Spring Distance d2", "Spring Motion Ratio",
      "Damper Installation Ratio", "Damper Distance d1", "Damper Distance d2", "Damper Motion Ratio",
      "Maximum Suspension Travel", "Custom Spring Motion Ratio", "Custom Damper Motion Ratio"}},
    {"Invalid Tire/Wheels Data", "Tire", kCornerNames,
     {"Peak Lateral Grip", "Peak Longitudinal Grip", "Lateral Slope", "Longitudinal Slope", "Tire Shape",
      "Tire Stiffness", "Tire Curvature", "Camber Slope", "Tire Springrate", "Tire Static Diameter", "Tire Width",
      "Static Toe", "Static Camber", "Tire Inflation Pressure", "Surface Coefficient", "Tire Growth per RPM"}},
    {"Invalid Suspension Data", "Brake", kCornerNames,
     {"Brake Disk Diameter", "Brake Disk Thickness", "Brake Pad Area", "Brake Friction Coefficient"}},
    {"Invalid Suspension Data", "Anti-Roll Bar", kAxleNames,
     {"Anti-Roll Bar Rate", "Arm Length", "Inner Diameter", "Outer Diameter", "Bar Length"}},
    {"Invalid Suspension Data", "Brake System", kNoPlace, {"Brake Bias", "Brake Pedal Gain"}},
    {"Invalid Steering Data", "Steering", kNoPlace, {"Maximum Steering Lock", "Steering Ratio", "Steering Rate"}},
};

// "The <field> value of the <place><component> is out of its range."; false for a place or field the
// component does not have.
bool BuildComponentRangeMessage(ErrorCode code, MessageBoxContent* content)
{
    // Filled by SplitComponentRangeCode with the kind, place and field that index the tables
    // below.
    ComponentRangeParts parts;
    // When the code does not split, the function returns before any table is indexed.
    if (!SplitComponentRangeCode(code, &parts))
        return false;
    const ComponentNames& names = kComponentNames[parts.kind];
    // The place slot may be null (a place the component lacks) or "" (kNoPlace's only place). Only
    // null is refused below.
    const char* place = names.places[parts.place];
    const char* field = names.fields[parts.field];
    if (!place || !field)
        return false;
    content->caption = names.caption;
    // Example: kind Brake System, place 0, field 1 gives "The Brake Pedal Gain value of the Brake
    // System is out of its range." followed by the advice paragraph. Spring, place 1, field 11
    // gives "The Spring Rate value of the Right Front Spring is out of its range."
    content->text = std::string("The ") + field + " value of the " + place + names.name + " is out of its range.\n\n" +
                    "Enter a value within the limits of its editing dialog.";
    // Only caption and text are set here; BuildErrorMessage adds the flags.
    return true;
}

// The array is taken by reference, so N is deduced and the range-for knows the length. The pointer
// returned points into a static table and stays valid for the whole run.
template <size_t N> const CatalogueEntry* FindEntry(const CatalogueEntry (&entries)[N], ErrorCode code)
{
    for (const CatalogueEntry& entry : entries)
        if (code >= entry.first && code <= entry.last)
            return &entry;
    // A null here is what sends BuildErrorMessage on to the component-value texts.
    return nullptr;
}

// printf-style formatting into a std::string of exactly the right length: one pass measures, a
// second pass writes.
std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring call uses up its va_list, so the second call needs its own. Reusing args after
    // the first call would be undefined behaviour.
    va_copy(copy, args);
    // With a null buffer and size 0, vsnprintf returns the length the output needs, without the
    // terminator, or a negative value on an encoding error.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative or zero length gives an empty string, and the writing pass is skipped.
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        std::vsnprintf(&text[0], text.size() + 1, format, args);
    // Pairs with va_start on both paths, including when nothing was written.
    va_end(args);
    return text;
}

// Null and "" both count as no text.
bool HasText(const char* text) { return text && *text; }

// Joins the entry's pieces; false when a required detail is missing.
bool BuildText(const CatalogueEntry& entry, const char* detail, std::string* text)
{
    // Each case builds the text between head and tail. The cases that break share the tail step
    // below.
    switch (entry.insert) {
    case Insert::None:
        *text = entry.head;
        break;
    case Insert::Detail:
        // An empty detail passes. For example, entry 152 with "" gives its head followed directly
        // by "\n\n" and TAIL_M.
        if (!detail)
            return false;
        *text = std::string(entry.head) + detail;
        break;
    case Insert::WindowsReport:
        *text = entry.head;
        // With no detail, entries 153 to 156 go straight from their head to TAIL_M, since the head
        // already ends in an empty line.
        if (HasText(detail))
            *text += std::string(kWindowsReportHead) + detail + "\n\n";
        break;
    case Insert::Reason:
        *text = entry.head;
        // Entry 78's head ends in a newline, so with detail D the text reads head + "\n" + D: the
        // detail stands after one empty line. With no detail the text is the head alone.
        if (HasText(detail))
            *text += std::string("\n") + detail;
        break;
    case Insert::SubmissionLimit:
        if (!detail)
            return false;
        *text = FormatText(entry.head, kMaxContestSubmissions, kMaxContestSubmissions, detail);
        break;
    case Insert::TorqueRange:
        *text = entry.head + FormatText(entry.tail, kMinTorque, kMaxTorque);
        return true;
    case Insert::PowerRange:
        *text = entry.head + FormatText(entry.tail, kMinPower, kMaxPower);
        return true;
    }
    // Reached by the None, Detail, WindowsReport, Reason and SubmissionLimit cases; a null tail
    // adds nothing.
    if (entry.tail)
        *text += entry.tail;
    return true;
}

// MB_OK is zero, so an OK-only box carries only its icon bits.
unsigned int Buttons(bool okCancel) { return okCancel ? MB_OKCANCEL : MB_OK; }

// Shows a built box; a box without Cancel always answers IDOK, and a box with Cancel that could not
// be shown counts as declined.
int ShowContent(const MessageBoxContent& content)
{
    // The request points into content's strings, which live until this function returns, so a sink
    // may read them only during the call. Every catalogue box is owned by the focus window.
    MessageBoxRequest request = {content.caption.c_str(), content.text.c_str(), content.flags,
                                 MessageBoxOwner::FocusWindow};
    // May be 0 when no box could be shown.
    int result = ShowMessageBox(request);
    // An OK-only box answers IDOK whatever the sink returned, including 0.
    if ((content.flags & MB_TYPEMASK) == MB_OK)
        return IDOK;
    // Any answer other than IDOK, including 0, counts as Cancel. With the stderr sink an OK/Cancel
    // box gets IDCANCEL, so warnings are declined and nothing is changed.
    return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace

bool BuildErrorMessage(ErrorCode code, bool okCancel, const char* detail, MessageBoxContent* out)
{
    // Built locally and copied into out only once it is complete, so out is left untouched when
    // the build fails.
    MessageBoxContent built;
    const CatalogueEntry* entry = FindEntry(kErrorEntries, code);
    std::string text;
    // The lookup above has no side effects, so checking out after it changes nothing.
    if (!out)
        return false;
    if (entry) {
        if (!BuildText(*entry, detail, &text))
            return false;
        built.caption = entry->caption;
        built.text = text;
    } else if (!BuildComponentRangeMessage(code, &built)) {
        return false;
    }
    out->caption = built.caption;
    out->text = built.text;
    // An OK-only error gets the stop icon; an OK/Cancel error gets the information icon. With the
    // header's values that is 0x10 or 0x41.
    out->flags = Buttons(okCancel) | (okCancel ? MB_ICONINFORMATION : MB_ICONSTOP);
    return true;
}

bool BuildInfoMessage(ErrorCode code, bool okCancel, MessageBoxContent* out)
{
    const CatalogueEntry* entry = FindEntry(kInfoEntries, code);
    std::string text;
    // out is checked before BuildText runs, so a null out is never written. The null detail means
    // only detail-free rows can build.
    if (!entry || !out || !BuildText(*entry, nullptr, &text))
        return false;
    out->caption = entry->caption;
    out->text = text;
    // Info boxes always carry the information icon. okCancel decides only the buttons.
    out->flags = Buttons(okCancel) | MB_ICONINFORMATION;
    return true;
}

bool BuildWarningMessage(ErrorCode code, MessageBoxContent* out)
{
    const CatalogueEntry* entry = FindEntry(kWarningEntries, code);
    std::string text;
    if (!entry || !out || !BuildText(*entry, nullptr, &text))
        return false;
    // The fixed caption replaces the entry's own caption.
    out->caption = kWarningCaption;
    out->text = text;
    // Warnings are always OK/Cancel, so callers get IDOK only when the user agreed.
    out->flags = MB_OKCANCEL | MB_ICONEXCLAMATION;
    return true;
}

int ShowError(ErrorCode code, bool okCancel, const char* detail)
{
    MessageBoxContent content;
    // The build fails for a code in neither the error table nor the component texts, or for a
    // Detail or SubmissionLimit entry called with a null detail.
    FAIL_IF(!BuildErrorMessage(code, okCancel, detail, &content));
    // Returns IDOK or IDCANCEL as mapped by ShowContent.
    return ShowContent(content);
}

ErrorCode ShowIfFailed(ErrorCode code)
{
    // Zero means no error: no box is shown and nothing else happens.
    if (code != 0)
        ShowError(code);
    // The code is returned unchanged, so a caller can show and pass on a failure in one
    // expression.
    return code;
}

int ShowInfo(ErrorCode code, bool okCancel)
{
    MessageBoxContent content;
    // Fails for codes 100 and below or 110 and above, which have no info entry.
    FAIL_IF(!BuildInfoMessage(code, okCancel, &content));
    // For an OK-only info box this is always IDOK.
    return ShowContent(content);
}

int ShowWarning(ErrorCode code)
{
    MessageBoxContent content;
    // Only codes 200 to 221 have warning entries.
    FAIL_IF(!BuildWarningMessage(code, &content));
    // Callers go ahead with the change only on IDOK. A box that could not be shown comes back as
    // IDCANCEL.
    return ShowContent(content);
}
