"""The form's reader, which every front end's generator builds on: what it
reads from kavelin.ui, and how it refuses a form that no front end can lay
out, naming the file and what is wrong.

    test_formui.py SRC_FORM_GENERATE KAVELIN.ui
"""

import sys
import tempfile
import unittest
from pathlib import Path

FORM = None


class TheGamesForm(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.form = formui.read(FORM)

    def test_window(self):
        form = self.form
        self.assertEqual(form.class_name, "TfKavelin")
        self.assertEqual((form.title.context, form.title.source), ("TfKavelin", "Kavelin!"))
        self.assertEqual((form.client_width, form.client_height), (427, 568))
        self.assertEqual((form.place_left, form.place_top), (151, 137))
        self.assertEqual(form.font_height, 18)

    def test_controls_in_the_forms_order(self):
        names = [control.name for control in self.form.controls]
        cells = [f"{r}{c}" for r in range(1, 5) for c in range(1, 5)]
        self.assertEqual(names, ["StaticText1", "laMoves", "laMove"]
                         + [f"shGrid{cell}" for cell in cells]
                         + [f"stGrid{cell}" for cell in cells] + ["btStart"])

    def test_the_board(self):
        for index in range(16):
            row, column = divmod(index, 4)
            shape = self.form.control(f"shGrid{row + 1}{column + 1}")
            text = self.form.control(f"stGrid{row + 1}{column + 1}")
            self.assertEqual(shape.kind, "Shape")
            self.assertEqual(shape.box, formui.Rect(15 + 100 * column, 112 + 100 * row, 100, 100))
            self.assertEqual(text.box, formui.Rect(16 + 100 * column, 113 + 100 * row, 98, 98))
            self.assertEqual((text.font_height, text.bold), (67, True))
            self.assertEqual(text.text_colour, formui.Colour(0, 0, 0))
            self.assertFalse(text.caption.translatable, "a tile's number stays as written")
            self.assertEqual(text.accessible_description.source,
                             f"row {row + 1}, column {column + 1}")
            self.assertEqual(text.blank_accessible_name.source, "empty")
            self.assertEqual(text.accessible_group.source, "Board")
            if index < 15:
                self.assertEqual(text.caption.source, str(index + 1))
                self.assertEqual(shape.fill, formui.Colour(255, 255, 0))
            else:
                self.assertEqual(text.caption.source, "")
                self.assertEqual(shape.fill, formui.Colour(255, 255, 255), "a shape's default")

    def test_captions_fonts_and_edges(self):
        heading = self.form.control("StaticText1")
        self.assertEqual((heading.font_height, heading.bold), (23, True))
        self.assertTrue(heading.caption.translatable)
        self.assertIn("exclamation mark", heading.caption.translator_comment)
        button = self.form.control("btStart")
        self.assertEqual((button.caption.source, button.caption.disambiguation),
                         ("Start", "button: deals a new game"))
        self.assertEqual((button.font_height, button.bold), (18, False), "the window's font")
        self.assertEqual((button.fill, button.right_edge), (None, None))
        for name in ("laMoves", "laMove"):
            label = self.form.control(name)
            self.assertEqual((label.kind, label.right_edge), (formui.LABEL, 415))
            self.assertEqual(label.accessible_group.source, "Moves")
        self.assertEqual(self.form.control("laMoves").accessible_group_role, "StatusBar")
        self.assertEqual(self.form.control("laMove").accessible_role, "Notification")

    def test_menu_depth_first_with_its_marks(self):
        rows = [(entry.name, entry.parent, entry.submenu, entry.checkable, entry.checked)
                for entry in self.form.menu]
        self.assertEqual(rows[:6], [
            ("mGame", None, True, False, False),
            ("mGameNew", 0, False, False, False),
            ("mGameExit", 0, False, False, False),
            ("mOptions", None, True, False, False),
            ("mOptionsLevel", 3, True, False, False),
            ("mOptionsLevel1", 4, False, True, True),
        ])
        names = [entry.name for entry in self.form.menu]
        self.assertEqual(names[6:], ["mOptionsLevel2", "mOptionsLevel3", "mOptionsInterval"]
                         + [f"mOptionsInterval{n}" for n in range(1, 6)]
                         + ["mHelp", "mHelpHelp", "mHelpAbout"])
        checked = [entry.name for entry in self.form.menu if entry.checked]
        self.assertEqual(checked, ["mOptionsLevel1", "mOptionsInterval1"])
        self.assertEqual(self.form.menu[names.index("mOptionsInterval5")].caption.source, "2,5 s")

    def test_connections_and_the_timer(self):
        connections = {(c.sender, c.signal): c.handler for c in self.form.connections}
        self.assertEqual(len(connections), len(self.form.connections), "each event once")
        self.assertEqual(connections[("btStart", "clicked")], "btStartClick")
        self.assertEqual(connections[("stGrid23", "clicked")], "stGrid23Click")
        self.assertEqual(connections[("mOptionsInterval4", "triggered")],
                         "mOptionsInterval4Click")
        # The sixteen tiles, the button and the twelve menu items.
        self.assertEqual(len(self.form.connections), 16 + 1 + 12)
        self.assertEqual(self.form.timer, formui.Timer("tiShow", "tiShowTimer"))


# The smallest form the reader takes; each broken form below changes one piece.
SMALL = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TfSmall</class>
 <widget class="QMainWindow" name="TfSmall">
  <property name="windowTitle"><string>Small</string></property>
  <property name="designClientSize" stdset="0"><size><width>10</width><height>20</height></size></property>
  <property name="designPlace" stdset="0"><point><x>1</x><y>2</y></point></property>
  <widget class="QWidget" name="centralwidget">
   <property name="designFontHeight" stdset="0"><number>18</number></property>
   <widget class="CONTROL_CLASS" name="btGo">
    GEOMETRY
    <property name="text"><string>Go</string></property>
   </widget>
  </widget>
  <widget class="QMenuBar" name="mMenu">
   <widget class="QMenu" name="mGame">
    <property name="title"><string>Game</string></property>
    <addaction name="MENU_ITEM"/>
   </widget>
   <addaction name="mGame"/>
  </widget>
  <action name="mGameNew"><property name="text"><string>New</string></property></action>
 </widget>
 <tabstops><tabstop>TAB_STOP</tabstop></tabstops>
 <connections>
  <connection>
   <sender>btGo</sender><signal>SIGNAL</signal><receiver>RECEIVER</receiver><slot>SLOT</slot>
  </connection>
 </connections>
 <slots><slot>btGoClick()</slot>TIMERS</slots>
</ui>
"""
PIECES = {
    "CONTROL_CLASS": "CaptionButton",
    "GEOMETRY": '<property name="geometry"><rect><x>1</x><y>2</y><width>3</width>'
                '<height>4</height></rect></property>',
    "MENU_ITEM": "mGameNew",
    "TAB_STOP": "btGo",
    "SIGNAL": "clicked()",
    "RECEIVER": "TfSmall",
    "SLOT": "btGoClick()",
    "TIMERS": "<slot>tiTickTimer()</slot>",
}


class BrokenForms(unittest.TestCase):
    def read(self, **changes):
        text = SMALL
        for key, value in {**PIECES, **changes}.items():
            text = text.replace(key, value)
        with tempfile.TemporaryDirectory() as scratch:
            path = Path(scratch) / "small.ui"
            path.write_text(text, encoding="utf-8")
            return formui.read(str(path))

    def test_the_small_form_reads(self):
        form = self.read()
        self.assertEqual([control.name for control in form.controls], ["btGo"])
        self.assertEqual(form.controls[0].box, formui.Rect(1, 2, 3, 4))
        self.assertEqual([entry.name for entry in form.menu], ["mGame", "mGameNew"])
        self.assertEqual(form.timer, formui.Timer("tiTick", "tiTickTimer"))
        self.assertIsNone(self.read(TIMERS="").timer)

    def test_refusals(self):
        cases = [
            ({"CONTROL_CLASS": "QLineEdit"}, "btGo is a QLineEdit, which is none of the form's"),
            ({"GEOMETRY": ""}, "no geometry of btGo"),
            ({"MENU_ITEM": "mGameOpen"}, "the menu names mGameOpen, which the form does not hold"),
            ({"TAB_STOP": "btStop"}, "the tab order names btStop, which is not on the window"),
            ({"SIGNAL": "pressed()"}, "btGo: the form's events are clicked(), triggered(), "
                                      "not pressed()"),
            ({"RECEIVER": "btGo"}, "btGo is connected to btGo, not to the window"),
            ({"SLOT": "btGoClick(bool)"}, "btGo: the handler btGoClick(bool) takes arguments"),
            ({"TIMERS": "<slot>tiATimer()</slot><slot>tiBTimer()</slot>"},
             "the form names 2 timers; the window has one"),
            ({"<x>1</x><y>2</y><width>": "<x>one</x><y>2</y><width>"}, "invalid literal"),
            ({"</ui>": ""}, "no element found"),
        ]
        for changes, message in cases:
            with self.subTest(changes=changes):
                with self.assertRaises(formui.FormError) as raised:
                    self.read(**changes)
                self.assertIn("small.ui: ", str(raised.exception))
                self.assertIn(message, str(raised.exception))
                self.assertNotIn("Win32", str(raised.exception))


if __name__ == "__main__":
    sys.path.insert(0, sys.argv[1])
    import formui  # noqa: E402
    FORM = sys.argv[2]
    unittest.main(argv=sys.argv[:1])
