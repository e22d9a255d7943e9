#include "widgets/designscale.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QVariant>

#include <vector>

namespace {

TDesignRect DesignRect(const QRect &Units) {
    return {Units.x(), Units.y(), Units.width(), Units.height()};
}

QRect DeviceRect(const TDeviceRect &Box) {
    return QRect(Box.Left, Box.Top, Box.Width(), Box.Height());
}

void ScaleFont(const TDesignScale &Scale, QWidget &Widget) {
    const QVariant Height = Widget.property("designFontHeight");
    if (!Height.isValid())
        return;
    QFont Font = Widget.font();
    // A pixel size is the height of the characters without leading.
    Font.setPixelSize(Scale.FontHeight(Height.toInt()));
    // Hinting buys nothing visible at these sizes and costs the first paint
    // of the board most of its glyph work.
    Font.setHintingPreference(QFont::PreferNoHinting);
    Widget.setFont(Font);
}

// A bound that a control keeps to as it resizes itself: the dynamic property
// "designRightEdge" becomes the control's "rightEdge".
void ScaleEdge(const TDesignScale &Scale, QWidget &Widget) {
    const QVariant Edge = Widget.property("designRightEdge");
    if (Edge.isValid())
        Widget.setProperty("rightEdge", Scale(Edge.toInt()));
}

} // namespace

TDesignScale DesignScale(const QScreen *screen) {
    return TDesignScale(screen ? screen->logicalDotsPerInch() : 96.0);
}

void ScaleFromDesign(QMainWindow &Window) {
    const TDesignScale Scale = DesignScale(Window.screen());
    QWidget *client = Window.centralWidget();

    const auto controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    std::vector<TDesignRect> Design;
    for (const QWidget *control : controls)
        Design.push_back(DesignRect(control->geometry()));
    const std::vector<TDeviceRect> Device = Scale.Boxes(Design);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        controls[i]->setGeometry(DeviceRect(Device[i]));
        ScaleEdge(Scale, *controls[i]);
    }
    // Fonts after places: a label that sizes itself to its caption does so
    // when its font changes. Parents first, so that a control's own font is
    // set after the one it inherits.
    ScaleFont(Scale, *client);
    for (QWidget *control : controls)
        ScaleFont(Scale, *control);

    const QSize clientSize = Window.property("designClientSize").toSize();
    const QPoint place = Window.property("designPlace").toPoint();
    const int menuHeight = Window.menuBar()->sizeHint().height();
    Window.resize(Scale(clientSize.width()), Scale(clientSize.height()) + menuHeight);
    Window.move(Scale(place.x()), Scale(place.y()));
}
