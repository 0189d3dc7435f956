#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace kelto {

// A row of letter cubes of the word box on screen: it shows its letters as cubes, the pointer is
// a hand over a cube and the normal arrow elsewhere, and a press of the left mouse button says
// where it was.
class LetterRowView final : public QWidget {
    Q_OBJECT
public:
    explicit LetterRowView(QWidget* parent);

    void SetLetters(const QString& letters, const QFont& font);
    const QString& Letters() const { return letters_; }
    const QImage& Image() const { return image_; }

signals:
    void Pressed(int x);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void PointAt(int x);

    QString letters_;
    QImage image_;
};

} // namespace kelto
