#pragma once

#include <QLabel>

#include <functional>

namespace kelto {

// The installer's link to its web site: Tahoma, bold and blue; red, bold and underlined while
// the mouse is over it; a click opens the site.
class LinkLabel : public QLabel {
public:
    LinkLabel(QWidget* parent, std::function<void()> open);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetLook(const QColor& colour, bool underline);

    std::function<void()> open_;
};

} // namespace kelto
