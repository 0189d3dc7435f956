#pragma once

class QWidget;

namespace kelto {

class ImageButton;

// The close and minimise pictures at the right of a standard window's title band, named
// closeButton and minimiseButton, with the hints "Close Kelto" and "Minimize". The window
// connects what they do.
struct TitleButtons {
    ImageButton* Close;
    ImageButton* Minimise;
};

TitleButtons AddTitleButtons(QWidget& window);

} // namespace kelto
