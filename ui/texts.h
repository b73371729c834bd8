// SPDX-License-Identifier: MIT
// The Persian texts shared beyond one window, each with its English gloss: the names of the
// results (the windows' fields, the calculation sheet, the copied results and the command line),
// the windows' titles and the texts of the commands that export a run. UTF-8, with ARABIC LETTER
// YEH and KEHEH as everywhere in the program.
#pragma once

#include <string_view>

namespace gusset::texts {

// "plate thickness"
inline constexpr std::string_view PlateThickness =
    "\u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642";
// "length of the plate's weld to the column"
inline constexpr std::string_view ColumnWeldLength =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 "
    "\u0633\u062a\u0648\u0646";
// "size of the plate's weld to the column"
inline constexpr std::string_view ColumnWeldSize =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 "
    "\u0633\u062a\u0648\u0646";
// "size of the plate's weld to the base plate under the column"
inline constexpr std::string_view BaseWeldSize =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 "
    "\u0635\u0641\u062d\u0647 \u0632\u064a\u0631 \u0633\u062a\u0648\u0646";
// "length of the plate's weld to the beam"
inline constexpr std::string_view BeamWeldLength =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631";
// "size of the plate's weld to the beam"
inline constexpr std::string_view BeamWeldSize =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631";
// "length of the member's weld to the plate"
inline constexpr std::string_view MemberWeldLength =
    "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 "
    "\u0648\u0631\u0642";
// "size of the member's weld to the plate"
inline constexpr std::string_view MemberWeldSize =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 "
    "\u0648\u0631\u0642";
// "distance from the member's end to the plate's free bending line"
inline constexpr std::string_view Clearance =
    "\u0641\u0627\u0635\u0644\u0647 \u0627\u0646\u062a\u0647\u0627\u064a "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u062a\u0627 \u062e\u0637 \u0622\u0632\u0627\u062f "
    "\u062e\u0645\u0634";
// "length of the member's upper part on the plate"
inline constexpr std::string_view UpperOverlap =
    "\u0637\u0648\u0644 \u0642\u0637\u0639\u0647 \u0628\u0627\u0644\u0627\u064a\u064a "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u0631\u0648\u064a \u0648\u0631\u0642";
// "length of the member's lower part on the plate"
inline constexpr std::string_view LowerOverlap =
    "\u0637\u0648\u0644 \u0642\u0637\u0639\u0647 \u067e\u0627\u064a\u064a\u0646\u064a "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u0631\u0648\u064a \u0648\u0631\u0642";
// "size of the continuous member's weld to the plate"
inline constexpr std::string_view CrossingWeldSize =
    "\u0628\u0639\u062f \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f "
    "\u0633\u0631\u0627\u0633\u0631\u064a \u0628\u0647 \u0648\u0631\u0642";
// "plate width"
inline constexpr std::string_view PlateWidth = "\u0639\u0631\u0636 \u0648\u0631\u0642";

// The names of the three connections, the titles of their calculator windows.
// "design of the bracing's connection plate on the column face"
inline constexpr std::string_view ColumnFaceTitle =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u0631\u0648\u064a \u0635\u0641\u062d\u0647 "
    "\u0633\u062a\u0648\u0646";
// "design of the bracing's connection plate to the beam and the column"
inline constexpr std::string_view BeamColumnTitle =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 \u062a\u064a\u0631 \u0648 "
    "\u0633\u062a\u0648\u0646";
// "design of the bracing's middle connection plate"
inline constexpr std::string_view MiddleTitle =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u0645\u064a\u0627\u0646\u064a \u0628\u0627\u062f\u0628\u0646\u062f";

// The windows' captions, prompts and messages.

// "design the connection plate on the column face": the run button
inline constexpr std::string_view ColumnFaceRun =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u0631\u0648\u064a \u0635\u0641\u062d\u0647 \u0633\u062a\u0648\u0646";
// "weld as far as it will go", beside the base plate's weld
inline constexpr std::string_view WeldAsFarAsPossible =
    "\u062a\u0627 \u062d\u062f \u0645\u0645\u06a9\u0646 \u062c\u0648\u0634 \u0634\u0648\u062f";
// "design the beam-column connection plate": the run button
inline constexpr std::string_view BeamColumnRun =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u062a\u064a\u0631 \u0648\u0633\u062a\u0648\u0646 ";
// "free bending line", on the drawing
inline constexpr std::string_view FreeBendingLine =
    "\u062e\u0637 \u0622\u0632\u0627\u062f \u062e\u0645\u0634";
// "design the middle bracing plate": the run button
inline constexpr std::string_view MiddleRun =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 "
    "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0645\u064a\u0627\u0646\u064a ";
// "the angle must be a number of degrees", beside a refused angle
inline constexpr std::string_view AngleMessage =
    "\u0632\u0627\u0648\u064a\u0647 \u0628\u0627\u064a\u062f \u0639\u062f\u062f\u064a "
    "\u0628\u0631 \u062d\u0633\u0628 \u062f\u0631\u062c\u0647 \u0628\u0627\u0634\u062f";
// "calculate the bracing plate on the column face"
inline constexpr std::string_view OpenColumnFace =
    "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
    "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0631\u0648\u064a "
    "\u0635\u0641\u062d\u0647 \u0633\u062a\u0648\u0646";
// "calculate the bracing plate at the beam-to-column connection"
inline constexpr std::string_view OpenBeamColumn =
    "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
    "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u062f\u0631 \u0645\u062d\u0644 "
    "\u0627\u062a\u0635\u0627\u0644 \u062a\u064a\u0631 \u0628\u0647 "
    "\u0633\u062a\u0648\u0646";
// "calculate the middle bracing plate"
inline constexpr std::string_view OpenMiddle =
    "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 "
    "\u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0645\u064a\u0627\u0646\u064a";
// "left yellow bar", a picture box's accessible name
inline constexpr std::string_view LeftBar =
    "\u0646\u0648\u0627\u0631 \u0632\u0631\u062f \u0686\u067e";
// "right yellow bar", a picture box's accessible name
inline constexpr std::string_view RightBar =
    "\u0646\u0648\u0627\u0631 \u0632\u0631\u062f \u0631\u0627\u0633\u062a";
// "leave the program"
inline constexpr std::string_view Exit =
    "\u062e\u0631\u0648\u062c \u0627\u0632 \u0628\u0631\u0646\u0627\u0645\u0647";
// "design of the bracing connection plate for double channels or double angles"
inline constexpr std::string_view LauncherTitle =
    "\u0637\u0631\u0627\u062d\u064a \u0648\u0631\u0642 \u0627\u062a\u0635\u0627\u0644 "
    "\u0628\u0627\u062f\u0628\u0646\u062f  \u0628\u0631\u0627\u064a "
    "\u062f\u0648\u0628\u0644 \u0646\u0627\u0648\u062f\u0627\u0646\u064a "
    "\u064a\u0627 \u062f\u0648\u0628\u0644 \u0646\u0628\u0634\u064a";
// "this software is a gift to dear engineers; whoever is satisfied with it is asked to give any
// amount they like toward the treatment of the country's children with cancer"
inline constexpr std::string_view Charity =
    "\u0627\u064a\u0646 \u0646\u0631\u0645 \u0627\u0641\u0632\u0627\u0631 "
    "\u0647\u062f\u064a\u0647  \u0627\u064a \u0627\u0633\u062a \u0628\u0647 "
    "\u0645\u0647\u0646\u062f\u0633\u064a\u0646 \u0639\u0632\u064a\u0632 \u060c "
    "\u0644\u0637\u0641\u0627 \u062f\u0631 \u0635\u0648\u0631\u062a "
    "\u0631\u0636\u0627\u064a\u062a \u0627\u0632 \u0646\u0631\u0645 "
    "\u0627\u0641\u0632\u0627\u0631 \u0647\u0631\u0645\u0628\u0644\u063a\u064a "
    "\u06a9\u0647 \u062e\u0648\u062f\u062a\u0627\u0646 \u062a\u0645\u0627\u064a\u0644 "
    "\u062f\u0627\u0631\u064a\u062f \u0628\u0647 \u062f\u0631\u0645\u0627\u0646 "
    "\u06a9\u0648\u062f\u06a9\u0627\u0646 \u0633\u0631\u0637\u0627\u0646\u064a "
    "\u06a9\u0634\u0648\u0631\u0645\u0627\u0646 \u06a9\u0645\u06a9 "
    "\u06a9\u0646\u064a\u062f";
// "run the program", the tooltip of every calculator's run button
inline constexpr std::string_view RunToolTip =
    "\u0627\u062c\u0631\u0627\u0621  \u0628\u0631\u0646\u0627\u0645\u0647   ";
// "choose the bracing section", over the list and as its accessible name
inline constexpr std::string_view ListHeading =
    "  \u0627\u0646\u062a\u062e\u0627\u0628 \u067e\u0631\u0648\u0641\u064a\u0644 "
    "\u0628\u0627\u062f\u0628\u0646\u062f";
// "angle of the bracing axis with the vertical axis", the angle field's accessible name
inline constexpr std::string_view AngleField =
    "\u0632\u0627\u0648\u064a\u0647 \u0645\u062d\u0648\u0631 \u0628\u0627\u062f\u0628\u0646\u062f "
    "\u0628\u0627 \u0645\u062d\u0648\u0631 \u0642\u0627\u064a\u0645";
// the same words beside the angle field, and the drawing's letter for the angle
inline constexpr std::string_view AnglePrompt =
    " \u0632\u0627\u0648\u064a\u0647  \u0645\u062d\u0648\u0631 "
    "\u0628\u0627\u062f\u0628\u0646\u062f "
    "\u0628\u0627 \u0645\u062d\u0648\u0631 \u0642\u0627\u064a\u0645   - a ";
// The commands that take a run off the screen, the calculation sheet and its dialog.
// The menu is a left-to-right control like all others: a RIGHT-TO-LEFT MARK after an ellipsis
// keeps it at the end of the Persian words, on their left.
// "Print…, the command that prints the calculation sheet"
inline constexpr std::string_view PrintCommand = "\u0686\u0627\u067e\u2026\u200f";
// "Save as", the file dialog's title
inline constexpr std::string_view SaveAsTitle =
    "\u0630\u062e\u064a\u0631\u0647 \u0628\u0647 \u0639\u0646\u0648\u0627\u0646";
// "Save as…, the command that writes the sheet or the detail to a file"
inline constexpr std::string_view SaveAsCommand =
    "\u0630\u062e\u064a\u0631\u0647 \u0628\u0647 \u0639\u0646\u0648\u0627\u0646\u2026\u200f";
// "Copy results"
inline constexpr std::string_view CopyResultsCommand =
    "\u06a9\u067e\u064a \u0646\u062a\u0627\u064a\u062c";
// "export of the results: the context menu's accessible name"
inline constexpr std::string_view CommandsMenuName =
    "\u062e\u0631\u0648\u062c\u064a \u0646\u062a\u0627\u064a\u062c";
// "calculation sheet"
inline constexpr std::string_view SheetTitle =
    "\u0628\u0631\u06af\u0647 \u0645\u062d\u0627\u0633\u0628\u0627\u062a";
// "input"
inline constexpr std::string_view InputHeading = "\u0648\u0631\u0648\u062f\u064a";
// "results"
inline constexpr std::string_view ResultsHeading = "\u0646\u062a\u0627\u064a\u062c";
// "detail of the connection"
inline constexpr std::string_view DetailHeading =
    "\u062c\u0632\u0626\u064a\u0627\u062a \u0627\u062a\u0635\u0627\u0644";
// "bracing section"
inline constexpr std::string_view SectionLabel =
    "\u067e\u0631\u0648\u0641\u064a\u0644 \u0628\u0627\u062f\u0628\u0646\u062f";
// "angle, the text typed"
inline constexpr std::string_view AngleTypedLabel =
    "\u0632\u0627\u0648\u064a\u0647 (\u0645\u062a\u0646 "
    "\u0648\u0627\u0631\u062f\u0634\u062f\u0647)";
// "angle, the value read"
inline constexpr std::string_view AngleReadLabel =
    "\u0632\u0627\u0648\u064a\u0647 (\u0645\u0642\u062f\u0627\u0631 "
    "\u062e\u0648\u0627\u0646\u062f\u0647\u200c\u0634\u062f\u0647)";
// "band of the angle"
inline constexpr std::string_view AngleBandLabel =
    "\u0628\u0627\u0632\u0647 \u0632\u0627\u0648\u064a\u0647";
// "remarks", room on the sheet for notes by hand
inline constexpr std::string_view RemarksHeading = "\u0645\u0644\u0627\u062d\u0638\u0627\u062a";
// "quantity"
inline constexpr std::string_view QuantityHeading = "\u06a9\u0645\u064a\u062a";
// "value"
inline constexpr std::string_view ValueHeading = "\u0645\u0642\u062f\u0627\u0631";
// "connection"
inline constexpr std::string_view ConnectionLabel = "\u0627\u062a\u0635\u0627\u0644";
// "program"
inline constexpr std::string_view ProgramLabel = "\u0628\u0631\u0646\u0627\u0645\u0647";
// "date"
inline constexpr std::string_view DateLabel = "\u062a\u0627\u0631\u064a\u062e";
// "project"
inline constexpr std::string_view ProjectLabel = "\u067e\u0631\u0648\u0698\u0647";
// "drawing number"
inline constexpr std::string_view DrawingNumberLabel =
    "\u0634\u0645\u0627\u0631\u0647 \u0646\u0642\u0634\u0647";
// "engineer"
inline constexpr std::string_view EngineerLabel = "\u0645\u0647\u0646\u062f\u0633";
// "particulars of the calculation sheet"
inline constexpr std::string_view SheetDialogTitle =
    "\u0645\u0634\u062e\u0635\u0627\u062a \u0628\u0631\u06af\u0647 "
    "\u0645\u062d\u0627\u0633\u0628\u0627\u062a";
// "confirm"
inline constexpr std::string_view OkText = "\u062a\u0627\u064a\u064a\u062f";
// "cancel"
inline constexpr std::string_view CancelText = "\u0627\u0646\u0635\u0631\u0627\u0641";
// "not saved"
inline constexpr std::string_view SaveFailedTitle =
    "\u0630\u062e\u064a\u0631\u0647 \u0646\u0634\u062f";
// "the file «%1» was not saved."
inline constexpr std::string_view SaveFailedMessage =
    "\u0641\u0627\u064a\u0644 \u00ab%1\u00bb \u0630\u062e\u064a\u0631\u0647 \u0646\u0634\u062f.";
// "the file could not be created"
inline constexpr std::string_view OpenFailedReason =
    "\u0641\u0627\u064a\u0644 \u0633\u0627\u062e\u062a\u0647 \u0646\u0634\u062f";
// "the file could not be written"
inline constexpr std::string_view WriteFailedReason =
    "\u0646\u0648\u0634\u062a\u0646 \u0641\u0627\u064a\u0644 \u0627\u0646\u062c\u0627\u0645 "
    "\u0646\u0634\u062f";
// "not printed"
inline constexpr std::string_view PrintFailedTitle = "\u0686\u0627\u067e \u0646\u0634\u062f";
// "printing did not start."
inline constexpr std::string_view PrintFailedMessage =
    "\u0686\u0627\u067e \u0627\u0646\u062c\u0627\u0645 \u0646\u0634\u062f.";

} // namespace gusset::texts
