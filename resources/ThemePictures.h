#pragma once

#include <QImage>

namespace kelto {

// The theme: deep blue-teal surfaces, light panels for texts in dark ink, glassy buttons whose
// pressed variant is darker and sunk in. Captions are drawn by the windows, never into pictures.
QImage PaintStandardWindow();
QImage PaintMenuButton(bool pressed);
QImage PaintStripButton(bool pressed);
QImage PaintCloseButton(bool pressed);
QImage PaintMinimiseButton(bool pressed);
// The icon window's two pictures, one above the other: the lower one shows its restore button
// pressed.
QImage PaintIconWindow(bool pressed);
QImage PaintAboutWindow();
QImage PaintVoiceWindow();
// The word-list editor: the fields' panel and the button column; the groove of its phonetic
// keyboard, cut from the window's picture at its place.
QImage PaintEditorWindow();
QImage PaintEditorKeyboard();
// A key of the editor's phonetic keyboard, and one of its two wide keys.
QImage PaintPhoneticKey(bool pressed);
QImage PaintWideKey(bool pressed);
QImage PaintVocabularyWindow();
// The exercise windows: the question panel and the column of statistics and buttons; the marks
// for a right and a wrong answer and the completion picture, drawn on the panel's colour.
QImage PaintExerciseWindow();
// The word box: the band of the cube rows over the panel and the groove.
QImage PaintBoxWindow();
QImage PaintAnswerMark(bool right);
QImage PaintCompletion();
// The analyzer: the panel of counters and lists and the column of buttons.
QImage PaintAnalyzerWindow();
// The word show's control panel, and the warning beside its interval list.
QImage PaintShowPanel();
QImage PaintIntervalWarning();
// The welcome window's header across its top, and the program's icon of its desktop entries.
QImage PaintWelcomeHeader();
QImage PaintProgramIcon();

} // namespace kelto
