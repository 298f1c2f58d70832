// The texts the template engine shows in message boxes and reports.
#pragma once

#include <string_view>

namespace qv::wizard::msg {

// Every text here is a string_view over a string literal, so each has static storage and can be
// kept or passed on without copying.
inline constexpr std::string_view kWizardTitle = "Quorvel Scripting Wizard";

// Compiler.
inline constexpr std::string_view kTemplateCannotOpen =
    "The template file cannot be opened or accessed. Please ensure it exists & you have "
    "sufficient permission to open it ...";
// One text covers both a tag without its '>' and a tag over the maximum length, so the message
// does not say which of the two happened.
inline constexpr std::string_view kMissingEndTag =
    "Missing end tag ('>') or tag exceeds the maximum length ...";
inline constexpr std::string_view kNoType = "No parameter type was specified ...";
// The message points both to a misspelt tag name and to a newer tag, since either one leaves the
// type unrecognised.
inline constexpr std::string_view kUnknownType =
    "The parameter type is not recognised by the Wizard. Please check the tag name specified or "
    "for newer tags, please upgrade the Wizard to the latest version ...";
inline constexpr std::string_view kNoQuestion = "No question text type was specified ...";
inline constexpr std::string_view kNoListData =
    "No data has been specified for the list option. 'Data=[Data ...]' tag is required ...";
// This text is for tags that need two options and says one or both are missing, without naming
// which.
inline constexpr std::string_view kTwoOptionsRequired =
    "One or both tags are missing. Two options are required for this tag ...";

// Generator.
inline constexpr std::string_view kGenerateTemplateCannotOpen =
    "Cannot generate the script - the template file could not be opened ...";
// The three generator texts open with the same words and then name the step that failed: opening
// the template, opening the target, or writing the target.
inline constexpr std::string_view kGenerateTargetCannotOpen =
    "Cannot generate the script - the target file could not be opened ...";
// A failed write is the one case whose text suggests a cause, namely free disk space.
inline constexpr std::string_view kGenerateTargetCannotWrite =
    "Cannot generate the script - the target file could not be written. Please check that "
    "there is enough free disk space ...";

// Save-as page, welcome page and generator.
inline constexpr std::string_view kTemplateIsTarget =
    "The template cannot be overwritten by the script generated from it. Please choose another "
    "file ...";

}  // namespace qv::wizard::msg
