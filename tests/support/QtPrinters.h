/*
 * Google Test failure messages use these overloads to print Qt values as a quoted string, a braced
 * list of quoted strings, an (x, y) pair, the URL's text or the colour's name.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <ostream>

// Failure messages show Qt values as text rather than as bytes of objects.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    // Comparing each element's address with the last element's leaves out the separator only after
    // the final text, so {"a", "b"} prints as {"a", "b"} and an empty list prints {}.
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << (&text == &texts.back() ? "" : ", ");
    }
    *out << '}';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QUrl& url, std::ostream* out) {
    *out << url.toString().toStdString();
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}
