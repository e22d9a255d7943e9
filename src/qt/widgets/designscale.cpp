#include "widgets/designscale.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVariant>

#include <cmath>

namespace {

class Scaler {
public:
    explicit Scaler(double factor) : Factor(factor) {}

    int operator()(int units) const { return static_cast<int>(std::lround(units * Factor)); }

    // Both edges are rounded, not the size, so that boxes that touch at
    // design time still touch on the screen.
    QRect operator()(const QRect &units) const {
        const int left = (*this)(units.x());
        const int top = (*this)(units.y());
        return QRect(left, top, (*this)(units.x() + units.width()) - left,
                     (*this)(units.y() + units.height()) - top);
    }

    void ScaleFont(QWidget &widget) const {
        const QVariant height = widget.property("designFontHeight");
        if (!height.isValid())
            return;
        QFont font = widget.font();
        // A pixel size is the height of the characters without leading.
        font.setPixelSize(std::max(1, (*this)(height.toInt())));
        // Hinting buys nothing visible at these sizes and costs the first
        // paint of the board most of its glyph work.
        font.setHintingPreference(QFont::PreferNoHinting);
        widget.setFont(font);
    }

    // A bound that a control keeps to as it resizes itself: the dynamic
    // property "designRightEdge" becomes the control's "rightEdge".
    void ScaleEdge(QWidget &widget) const {
        const QVariant edge = widget.property("designRightEdge");
        if (edge.isValid())
            widget.setProperty("rightEdge", (*this)(edge.toInt()));
    }

private:
    double Factor;
};

// A control drawn inside another one, clear of its edges, stays clear of
// them on the screen: below 120 PPI a one-unit inset would round away, and
// the tile texts would cover the outlines of their shapes.
void KeepInsets(const QList<QRect> &design, QList<QRect> &screen) {
    for (qsizetype inner = 0; inner < design.size(); ++inner)
        for (qsizetype outer = 0; outer < design.size(); ++outer) {
            if (inner == outer || !design[outer].adjusted(1, 1, -1, -1).contains(design[inner]))
                continue;
            const QRect room = screen[outer].adjusted(1, 1, -1, -1);
            QRect &box = screen[inner];
            box.setLeft(std::max(box.left(), room.left()));
            box.setTop(std::max(box.top(), room.top()));
            box.setRight(std::min(box.right(), room.right()));
            box.setBottom(std::min(box.bottom(), room.bottom()));
        }
}

} // namespace

double DesignScale(const QScreen *screen) {
    const double logicalDpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return logicalDpi / DesignPixelsPerInch;
}

void ScaleFromDesign(QMainWindow &Window) {
    const Scaler scale(DesignScale(Window.screen()));
    QWidget *client = Window.centralWidget();

    const auto controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QRect> design, screen;
    for (const QWidget *control : controls) {
        design << control->geometry();
        screen << scale(control->geometry());
    }
    KeepInsets(design, screen);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        controls[i]->setGeometry(screen[i]);
        scale.ScaleEdge(*controls[i]);
    }
    // Fonts after places: a label that sizes itself to its caption does so
    // when its font changes. Parents first, so that a control's own font is
    // set after the one it inherits.
    scale.ScaleFont(*client);
    for (QWidget *control : controls)
        scale.ScaleFont(*control);

    const QSize clientSize = Window.property("designClientSize").toSize();
    const QPoint place = Window.property("designPlace").toPoint();
    const int menuHeight = Window.menuBar()->sizeHint().height();
    Window.resize(scale(clientSize.width()), scale(clientSize.height()) + menuHeight);
    Window.move(scale(place.x()), scale(place.y()));
}
