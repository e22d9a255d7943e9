// What the press action of a static text needs of the widget: whether its
// clicks lead anywhere, and the click itself. The widget implements it, so
// that this library knows nothing of the widgets it serves.
#pragma once

class IPressableText {
public:
    // Whether anything listens to the clicks: a text that nothing connects
    // to is only read, and offers no press.
    virtual bool TakesClicks() const = 0;
    // Raises the very signal a click does, so that whatever the form connects
    // to the click runs, and nothing else.
    virtual void Click() = 0;

protected:
    ~IPressableText() = default;
};
