// Reading a picture of the game as a player sees it: the yellow tiles, where
// the board lies, and how far one colour stands out from another.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <cmath>
#include <functional>

inline bool IsYellow(QRgb Pixel) {
    return qRed(Pixel) == 255 && qGreen(Pixel) == 255 && qBlue(Pixel) == 0;
}
inline bool IsWhite(QRgb Pixel) { return (Pixel & 0xFFFFFF) == 0xFFFFFF; }

// The lines of Box, rows for Qt::Horizontal and columns for Qt::Vertical,
// that hold a pixel Accept takes, in order.
inline QList<int> LinesHolding(const QImage &Picture, const QRect &Box, Qt::Orientation Lines,
                               const std::function<bool(QRgb)> &Accept) {
    const bool Rows = Lines == Qt::Horizontal;
    const int First = Rows ? Box.top() : Box.left(), Last = Rows ? Box.bottom() : Box.right();
    const int From = Rows ? Box.left() : Box.top(), To = Rows ? Box.right() : Box.bottom();
    QList<int> Found;
    for (int Line = First; Line <= Last; ++Line)
        for (int At = From; At <= To; ++At)
            if (Accept(Rows ? Picture.pixel(At, Line) : Picture.pixel(Line, At))) {
                Found << Line;
                break;
            }
    return Found;
}

// Sorted lines split wherever a gap of more than MaxGap lines lies.
inline QList<QList<int>> Clusters(const QList<int> &Lines, int MaxGap) {
    QList<QList<int>> Groups;
    for (const int Line : Lines) {
        if (Groups.isEmpty() || Line - Groups.last().last() > MaxGap + 1)
            Groups.append(QList<int>());
        Groups.last() << Line;
    }
    return Groups;
}

// Lengths of the stretches of lines (rows or columns) that hold yellow. The
// outlines between tiles hold none, the digits never fill a whole line.
inline QList<int> YellowStretches(const QImage &Picture, Qt::Orientation Lines) {
    QList<int> Stretches;
    for (const QList<int> &Stretch :
         Clusters(LinesHolding(Picture, Picture.rect(), Lines, IsYellow), 0))
        Stretches << static_cast<int>(Stretch.size());
    return Stretches;
}

// The first yellow pixel, row by row: the top left corner of the face of the
// top left tile. (-1, -1) when there is none.
inline QPoint FirstYellow(const QImage &Picture) {
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            if (IsYellow(Picture.pixel(X, Y)))
                return {X, Y};
    return {-1, -1};
}

inline bool ShowsBoard(const QImage &Picture) { return FirstYellow(Picture).x() >= 0; }

// The faces of the sixteen tiles, row by row, for tiles of Tile pixels whose
// one-pixel outlines leave faces of Tile - 2.
inline QList<QRect> TileFaces(const QImage &Picture, int Tile) {
    const QPoint Corner = FirstYellow(Picture);
    QList<QRect> Faces;
    for (int Row = 0; Row < 4; ++Row)
        for (int Col = 0; Col < 4; ++Col)
            Faces << QRect(Corner + QPoint(Col * Tile, Row * Tile), QSize(Tile - 2, Tile - 2));
    return Faces;
}

// Places in design units on a picture of the window, found from the board's
// top left face pixel, which lies one pixel inside the design place
// (15, 112). Qt lays the window out in logical pixels at 96 per inch, so a
// design unit is 0.8 logical pixels, and draws them at the screen's device
// pixel ratio.
class DesignLayout {
public:
    static constexpr double LogicalPerUnit = 96.0 / 120.0;

    DesignLayout(const QImage &Picture, double PixelRatio) : Ratio(PixelRatio) {
        Origin = FirstYellow(Picture) - QPoint(1, 1) - QPoint(Pixels(15), Pixels(112));
    }
    static int Logical(int Units) { return qRound(Units * LogicalPerUnit); }
    double Screen(double Logical) const { return Logical * Ratio; }
    int Pixels(int Units) const { return qRound(Screen(Logical(Units))); }
    // The place (X, Y) of the client area on the picture.
    QPoint At(int X, int Y) const { return Origin + QPoint(Pixels(X), Pixels(Y)); }
    bool Found() const { return Origin.x() >= 0 && Origin.y() >= 0; }

    const double Ratio;

private:
    QPoint Origin;
};

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them: 1 for equal colours, 21 for black on white.
inline double Luminance(QRgb Pixel) {
    auto Linear = [](int Channel) {
        const double C = Channel / 255.0;
        return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(Pixel)) + 0.7152 * Linear(qGreen(Pixel)) +
           0.0722 * Linear(qBlue(Pixel));
}
inline double Contrast(QRgb A, QRgb B) {
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// The columns of Box (in picture coordinates) that hold a pixel unlike
// Background.
inline QList<int> InkColumns(const QImage &Picture, const QRect &Box, QRgb Background) {
    return LinesHolding(Picture, Box, Qt::Vertical, [Background](QRgb Pixel) {
        return (Pixel & 0xFFFFFF) != (Background & 0xFFFFFF);
    });
}
