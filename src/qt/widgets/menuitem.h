// A menu item of the form as the game sees it. A checkable QAction flips its
// own mark when it is triggered; the form's items never do: only their
// handlers set marks. So the mark the game last set is put back after every
// trigger, which a handler that ran has already made the new one.
#pragma once

#include "game/form.h"

#include <QAction>

class MenuItem : public IMenuItem {
public:
    explicit MenuItem(QAction &Action) : Action(Action), Mark(Action.isChecked()) {
        QObject::connect(&Action, &QAction::triggered, &Action,
                         [this] { this->Action.setChecked(Mark); });
    }

    void SetChecked(bool Checked) override {
        Mark = Checked;
        Action.setChecked(Checked);
    }
    void Click() override { Action.trigger(); }

    QAction &Action;

private:
    bool Mark;
};
