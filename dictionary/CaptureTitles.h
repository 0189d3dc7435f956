#pragma once

// The hook library and the dictionary window talk through the window's title: the library
// renames the window to the capture title when the clipboard holds a picked word, and the window,
// on its next timer tick, reads the clipboard and takes its own title back.
namespace kelto {

inline constexpr char kDictionaryWindowTitle[] = "KeltoVocabularyForm";
inline constexpr char kCaptureTitle[] = "CAPTURE";

} // namespace kelto
