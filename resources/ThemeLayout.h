#pragma once

namespace kelto::ThemeLayout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Areas that the standard window's picture sets apart, in window pixels. The picture is drawn
// around them and the windows put their controls on them, so both read them from here.
inline constexpr Box TitleBand{0, 0, 650, 34};
inline constexpr Box CataloguePanel{14, 42, 250, 270};
inline constexpr Box DescriptionPanel{276, 226, 242, 86};
inline constexpr Box MenuColumn{526, 42, 111, 270};

// The picture across the top of the first-run welcome window.
inline constexpr int WelcomeHeaderWidth = 582;
inline constexpr int WelcomeHeaderHeight = 64;

// The right-hand column of 101 × 23 menu buttons, one below the other.
inline constexpr int MenuButtonLeft = 531;
inline constexpr int MenuButtonTop = 47;
inline constexpr int MenuButtonStep = 26;

// The top strip of 43 × 18 small buttons in the title band, side by side, and the groove that
// holds them.
inline constexpr Box TopStrip{205, 5, 359, 24};
inline constexpr int StripButtonLeft = 209;
inline constexpr int StripButtonTop = 8;
inline constexpr int StripButtonStep = 44;

// Close and minimise (21 × 19) at the top right.
inline constexpr int CloseButtonLeft = 617;
inline constexpr int MinimiseButtonLeft = 594;
inline constexpr int TitleButtonTop = 8;

// The icon window (124 × 24) that stands in for a minimised window: its restore button.
inline constexpr Box IconRestoreButton{76, 4, 41, 17};

// The about window (457 × 284): the panel that holds the user's name and the band along the
// bottom that holds OK.
inline constexpr Box AboutNamePanel{214, 168, 225, 44};
inline constexpr Box AboutButtonBand{0, 236, 457, 48};

// The word-list editor (650 × 326, the standard outline): the panel of the three fields, the
// groove of the phonetic keyboard under the list, and the column of buttons on the right. The
// groove is a picture of its own, shown only with the keyboard: without it the list takes its
// room.
inline constexpr Box EditorFieldsPanel{14, 42, 500, 72};
inline constexpr Box EditorKeyboard{14, 228, 500, 86};
inline constexpr Box EditorButtonColumn{526, 42, 111, 272};
// The keys of the phonetic keyboard: 34 × 13 pictures, the two wide keys 126 × 13.
inline constexpr int PhoneticKeyWidth = 34;
inline constexpr int WideKeyWidth = 126;
inline constexpr int PhoneticKeyHeight = 13;

// The exercise windows (650 × 326, the standard outline): the switches of an exercise on the
// body above, the panel of the question and the answers on the left, the groove of statistics,
// switches and buttons on the right.
inline constexpr Box ExercisePanel{14, 80, 422, 234};
inline constexpr Box ExerciseColumn{446, 42, 191, 272};
// The word box (650 × 326, the standard outline): its two rows of letter cubes, wider than the
// panel, lie on a band across the window's top; the panel and the groove begin below it, the
// groove where the other exercises show their statistics.
inline constexpr Box BoxCubeBand{14, 42, 622, 70};
inline constexpr Box BoxPanel{14, 118, 422, 196};
inline constexpr Box BoxColumn{446, 118, 191, 196};
// The right and wrong marks and the completion picture that stand on the panel.
inline constexpr int MarkSize = 24;
inline constexpr int CompletionWidth = 120;
inline constexpr int CompletionHeight = 72;

// The analyzer (650 × 326, the standard outline): the panel of its counters, lists and sort
// controls on the left, the groove of its buttons, font switch and progress bar on the right.
inline constexpr Box AnalyzerPanel{14, 42, 500, 272};
inline constexpr Box AnalyzerColumn{526, 42, 111, 272};

// The voice window (460 × 330): its title band, the panel of the voices, the panel of speed,
// pitch and the test text, and the band along the bottom that holds its two buttons.
inline constexpr int VoiceWindowWidth = 460;
inline constexpr int VoiceWindowHeight = 330;
inline constexpr Box VoiceTitleBand{0, 0, 460, 34};
inline constexpr Box VoiceListPanel{14, 42, 210, 234};
inline constexpr Box VoiceAttributePanel{236, 42, 210, 234};
inline constexpr Box VoiceButtonBand{0, 284, 460, 46};

// The dictionary window (277 × 329): its outline as 21 points, the title band, the panel of the
// entry's texts and list, and the row of check boxes.
inline constexpr int VocabularyWindowWidth = 277;
inline constexpr int VocabularyWindowHeight = 329;
struct Point {
    int x;
    int y;
};
inline constexpr Point VocabularyOutline[] = {
    {20, 2},    {255, 2},   {262, 4},   {266, 6},   {272, 13}, {274, 20}, {274, 303},
    {272, 310}, {268, 318}, {261, 323}, {254, 325}, {20, 325}, {13, 323}, {6, 318},
    {2, 310},   {1, 304},   {1, 21},    {3, 13},    {6, 8},    {11, 4},   {20, 2}};
inline constexpr Box VocabularyTitleBand{0, 0, 277, 28};
inline constexpr Box VocabularyPanel{10, 54, 257, 222};
inline constexpr Box VocabularyCheckRow{10, 280, 257, 20};

// The word show's control panel (392 × 122, the standard outline's corners): the groove of its
// lists, captions and check boxes right of the two buttons, and the warning beside the interval
// list.
inline constexpr int ShowPanelWidth = 392;
inline constexpr int ShowPanelHeight = 122;
inline constexpr Box ShowPanelControls{120, 6, 264, 110};
inline constexpr int WarningSize = 16;

// The installer's and the uninstaller's header pictures beside the headings of their pages, and
// the installer's side band (setup.bmp) down the left of its first and last pages.
inline constexpr int SetupHeaderSize = 48;
inline constexpr int SetupSideBandWidth = 164;
inline constexpr int SetupSideBandHeight = 314;

} // namespace kelto::ThemeLayout
