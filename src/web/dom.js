// The calls the game makes into the page (see dom.h): each finds its element
// by id and leaves the behaviour of menus, dialog and end to page.js, and the
// notice and the languages to the loader, start.js.
mergeInto(LibraryManager.library, {
  kavelin_dom_set_text: function (id, text, length) {
    Kavelin.element(UTF8ToString(id)).textContent = UTF16ToString(text, length * 2);
  },
  kavelin_dom_set_attribute: function (id, name, text, length) {
    Kavelin.setAttribute(UTF8ToString(id), UTF8ToString(name), UTF16ToString(text, length * 2));
  },
  kavelin_dom_set_fill: function (id, rgb) {
    Kavelin.element(UTF8ToString(id)).style.background =
      '#' + (rgb >>> 0).toString(16).padStart(6, '0');
  },
  kavelin_dom_set_checked: function (id, checked) {
    Kavelin.element(UTF8ToString(id)).setAttribute('aria-checked', checked ? 'true' : 'false');
  },
  kavelin_dom_connect: function (id, index) {
    Kavelin.connect(UTF8ToString(id), index);
  },
  kavelin_dom_set_timer: function (index, enabled, milliseconds) {
    Kavelin.setTimer(index, enabled, milliseconds);
  },
  kavelin_dom_show_message: function (title, titleLength, text, textLength) {
    Kavelin.showMessage(UTF16ToString(title, titleLength * 2), UTF16ToString(text, textLength * 2));
  },
  kavelin_dom_close: function () {
    Kavelin.close();
  },
  kavelin_dom_announce: function (text, length) {
    Kavelin.announce(UTF16ToString(text, length * 2));
  },
  kavelin_dom_language_count: function () {
    return KavelinPage.languages().length;
  },
  kavelin_dom_language: function (index, name, size) {
    stringToUTF8(KavelinPage.languages()[index] || '', name, size);
  },
  kavelin_dom_set_language: function (tag) {
    document.documentElement.lang = UTF8ToString(tag);
  },
  kavelin_dom_has_notice: function (tag) {
    return KavelinPage.hasNotice(UTF8ToString(tag));
  },
  kavelin_dom_keep_notice: function (tag) {
    KavelinPage.keepNotice(UTF8ToString(tag));
  },
  kavelin_dom_tick_count: function () {
    return Date.now() >>> 0;
  },
  kavelin_dom_ready: function () {
    Kavelin.ready();
  },
});
