/*
 * Gives each compiled picture one shared file name, so the generator that draws the pictures and
 * the windows that load them agree. Each name is an inline constexpr string_view: a single object
 * for every translation unit, with no allocation. Lookups by these names are exact and
 * case-sensitive. Several names come in pairs, a picture and its pressed twin named with the
 * _pressed suffix.
 */
#pragma once

#include <string_view>

namespace kelto::PictureName {

// The pictures compiled into the programs. The generator draws each of them; windows load them
// by these names.
inline constexpr std::string_view Window = "window.jpg";
// Renaming one of these changes both the file the generator writes and the file the windows ask
// for, so both sides move together.
inline constexpr std::string_view Menu = "menu.jpg";
inline constexpr std::string_view MenuPressed = "menu_pressed.jpg";
inline constexpr std::string_view Strip = "strip.jpg";
inline constexpr std::string_view StripPressed = "strip_pressed.jpg";
inline constexpr std::string_view Close = "close.jpg";
inline constexpr std::string_view ClosePressed = "close_pressed.jpg";
inline constexpr std::string_view Minimise = "minimise.jpg";
inline constexpr std::string_view MinimisePressed = "minimise_pressed.jpg";
inline constexpr std::string_view IconWindow = "icon_window.jpg";
inline constexpr std::string_view IconWindowPressed = "icon_window_pressed.jpg";
inline constexpr std::string_view About = "about.jpg";
inline constexpr std::string_view VoiceWindow = "voice_window.jpg";
inline constexpr std::string_view EditorWindow = "editor_window.jpg";
inline constexpr std::string_view EditorKeyboard = "editor_keyboard.jpg";
inline constexpr std::string_view PhoneticKey = "phonetic_key.jpg";
inline constexpr std::string_view PhoneticKeyPressed = "phonetic_key_pressed.jpg";
inline constexpr std::string_view WideKey = "wide_key.jpg";
inline constexpr std::string_view WideKeyPressed = "wide_key_pressed.jpg";
inline constexpr std::string_view VocabularyWindow = "vocabulary_window.jpg";
inline constexpr std::string_view ExerciseWindow = "exercise_window.jpg";
inline constexpr std::string_view BoxWindow = "box_window.jpg";
inline constexpr std::string_view RightMark = "right_mark.jpg";
inline constexpr std::string_view WrongMark = "wrong_mark.jpg";
inline constexpr std::string_view Completion = "completion.jpg";
inline constexpr std::string_view AnalyzerWindow = "analyzer_window.jpg";
inline constexpr std::string_view ShowPanel = "show_panel.jpg";
inline constexpr std::string_view IntervalWarning = "interval_warning.jpg";
inline constexpr std::string_view WelcomeHeader = "welcome_header.jpg";
inline constexpr std::string_view ProgramIcon = "program_icon.jpg";
// The installer's header pictures "B1" to "B6" of its language, welcome, licence, destination,
// progress and finish pages, and the uninstaller's "B1".
inline constexpr std::string_view SetupLanguageHeader = "setup_b1.jpg";
// A file of its own, apart from WelcomeHeader above.
inline constexpr std::string_view SetupWelcomeHeader = "setup_b2.jpg";
inline constexpr std::string_view SetupLicenceHeader = "setup_b3.jpg";
inline constexpr std::string_view SetupDestinationHeader = "setup_b4.jpg";
inline constexpr std::string_view SetupProgressHeader = "setup_b5.jpg";
inline constexpr std::string_view SetupFinishHeader = "setup_b6.jpg";
// Shares the b1 number with SetupLanguageHeader but is a separate file under the uninstall prefix.
inline constexpr std::string_view UninstallHeader = "uninstall_b1.jpg";

} // namespace kelto::PictureName
