// The page's own behaviour around the game: the menu bar as a desktop menu
// bar works, the modal message dialog, the end of the game and the live
// region. The game reaches it through dom.js. The loader (start.js, which
// runs it only where the game can run) says why where the game cannot start.
var Kavelin = (function () {
  'use strict';
  var doc = document;
  var root = doc.documentElement;
  var timers = {};
  var answering = false;
  var ended = false;

  // A minimum font size (a low-vision setting of the browser) keeps text
  // from shrinking with the window: the style sheet grows the window until
  // its smallest text is that large, from the size measured here.
  var least = doc.createElement('span');
  least.className = 'least';
  doc.body.appendChild(least);
  // Without such a setting the span keeps the style sheet's 1px, which the
  // style sheet takes for no setting: the root is left alone then, since a
  // property set on it has the browser work out every element's style again
  // before the game can start.
  var size = getComputedStyle(least).fontSize;
  if (size !== '1px') root.style.setProperty('--least', size);
  doc.body.removeChild(least);

  function element(id) {
    return doc.getElementById(id);
  }
  function dialog() {
    return element('message');
  }
  function button() {
    return element('btStart');
  }
  // Nothing reacts before the game has started or once it has ended. Behind
  // the dialog the browser keeps clicks and keys from what lies there, and the
  // game itself refuses whatever comes round it.
  function listening() {
    return answering && !ended;
  }

  // The menu bar: a click opens a menu and a click on it again or a click
  // elsewhere closes it, Escape closes one level; while one is open, a click
  // on another, or the mouse pointing at it, opens that one. An item closes
  // the menus before its handler runs.
  var bar = element('mMenu');
  function popupOf(opener) {
    return opener.nextElementSibling;
  }
  function setOpen(opener, open) {
    opener.setAttribute('aria-expanded', open ? 'true' : 'false');
    popupOf(opener).hidden = !open;
  }
  function openers(within) {
    return Array.prototype.slice.call(within.querySelectorAll('[aria-haspopup]'));
  }
  function closeMenus(within) {
    openers(within || bar).forEach(function (opener) {
      if (opener.getAttribute('aria-expanded') === 'true') setOpen(opener, false);
    });
  }
  function anyOpen() {
    return !!bar.querySelector('[aria-expanded=true]');
  }
  function openOnly(opener) {
    var level = opener.closest('[role=menu]') || bar;
    Array.prototype.forEach.call(level.children, function (entry) {
      var other = entry.firstElementChild;
      if (other && other !== opener && other.hasAttribute('aria-haspopup')) closeMenus(entry);
    });
    setOpen(opener, true);
  }
  function itemsOf(menu) {
    return Array.prototype.filter.call(menu.querySelectorAll('button'), function (item) {
      return item.closest('[role=menu]') === menu;
    });
  }
  function leaveMenus() {
    var inside = bar.contains(doc.activeElement);
    closeMenus();
    if (inside && !ended) button().focus();
  }
  bar.addEventListener('click', function (event) {
    var item = event.target.closest('button');
    if (!item) return;
    if (item.hasAttribute('aria-haspopup')) {
      var top = item.parentNode.parentNode === bar;
      if (item.getAttribute('aria-expanded') === 'true' && top) leaveMenus();
      else openOnly(item);
    } else {
      leaveMenus();
    }
  }, true);
  // Pointing is a mouse's: a finger or a pen is over an item only as it
  // taps it, and the tap's click alone then switches to the menu tapped.
  bar.addEventListener('pointerover', function (event) {
    var item = event.target.closest('button');
    if (!item || !anyOpen() || event.pointerType !== 'mouse') return;
    if (item.hasAttribute('aria-haspopup')) {
      openOnly(item);
    } else {
      var menu = item.closest('[role=menu]');
      openers(menu).forEach(function (opener) {
        if (opener.closest('[role=menu]') === menu) setOpen(opener, false);
      });
    }
  });
  doc.addEventListener('pointerdown', function (event) {
    if (!bar.contains(event.target)) closeMenus();
  });
  bar.addEventListener('keydown', function (event) {
    var item = event.target.closest('button');
    if (!item) return;
    var menu = item.closest('[role=menu]');
    var key = event.key;
    if (key === 'Escape') {
      escape();
    } else if (menu && (key === 'ArrowDown' || key === 'ArrowUp')) {
      var items = itemsOf(menu);
      var at = items.indexOf(item) + (key === 'ArrowDown' ? 1 : -1);
      items[(at + items.length) % items.length].focus();
    } else if (key === 'ArrowRight' && item.hasAttribute('aria-haspopup') && menu) {
      openOnly(item);
      itemsOf(popupOf(item))[0].focus();
    } else if (!menu && key === 'ArrowDown' && item.hasAttribute('aria-haspopup')) {
      openOnly(item);
      itemsOf(popupOf(item))[0].focus();
    } else if (key === 'ArrowLeft' || key === 'ArrowRight') {
      // Along the bar: to the next menu, open if one was.
      var tops = openers(bar).filter(function (opener) {
        return opener.parentNode.parentNode === bar;
      });
      var own = menu ? menu.closest('.menubar > .entry').firstElementChild : item;
      var next = tops[(tops.indexOf(own) + (key === 'ArrowRight' ? 1 : -1) + tops.length) %
                      tops.length];
      var wasOpen = anyOpen();
      closeMenus();
      if (wasOpen) {
        openOnly(next);
        itemsOf(popupOf(next))[0].focus();
      } else {
        next.focus();
      }
    } else {
      return;
    }
    event.preventDefault();
  });
  // Escape closes one level, the innermost open menu, however it was opened:
  // the keyboard's focus in it goes back to the item that opened it. With
  // only a menu of the bar open, or none, it leaves the menu bar.
  function escape() {
    var open = bar.querySelectorAll('[aria-expanded=true]');
    var deepest = open[open.length - 1];
    if (deepest && deepest.parentNode.parentNode !== bar) {
      var inside = popupOf(deepest).contains(doc.activeElement);
      setOpen(deepest, false);
      if (inside) deepest.focus();
    } else {
      leaveMenus();
    }
  }
  doc.addEventListener('keydown', function (event) {
    if (event.key === 'Escape' && anyOpen() && !bar.contains(event.target)) escape();
    // F10 takes the keyboard to the menu bar, as on the desktop.
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey &&
        !ended && !dialog().open) {
      event.preventDefault();
      if (bar.contains(doc.activeElement)) leaveMenus();
      else element(bar.querySelector('[aria-haspopup]').id).focus();
    }
  });

  // The message dialog: modal, closed by OK, Enter or Escape; the focus then
  // goes back to the push button, and the game hears that it was closed.
  function showMessage(title, text) {
    var box = dialog();
    element('message-title').textContent = title;
    element('message-text').textContent = text;
    box.showModal();
    element('message-ok').focus();
  }
  dialog().addEventListener('close', function () {
    button().focus();
    if (!ended) game._kavelin_message_closed();
  });
  // A key held since before the dialog came up (Enter on "Done") repeats
  // into it: only a fresh press closes it, so that the verdict stays to be
  // read.
  dialog().addEventListener('keydown', function (event) {
    if (event.repeat) {
      event.preventDefault();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      dialog().close();
    }
  });

  // Exit: the window closes where the browser lets a page close it (an
  // installed app, or a tab that has nothing to go back to); elsewhere the
  // game ends in sight, with a button that starts it again.
  function close() {
    ended = true;
    Object.keys(timers).forEach(function (index) {
      setTimer(index, false);
    });
    closeMenus();
    // A screen reader hears only that the game has ended: nothing said of
    // the board before stays to be read.
    say([element('ended-text').textContent]);
    var standalone = window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;
    if (standalone || window.opener || history.length <= 1) window.close();
    if (window.closed) return;
    element('TfKavelin').hidden = true;
    element('ended').hidden = false;
    element('restart').focus();
  }
  element('restart').addEventListener('click', function () {
    location.reload();
  });

  // The polite live region: each line of what changed a paragraph of its
  // own, so that a screen reader pauses between them.
  function say(lines) {
    var region = element('announce');
    region.textContent = '';
    lines.forEach(function (line) {
      var said = doc.createElement('p');
      said.textContent = line;
      region.appendChild(said);
    });
  }

  function setTimer(index, enabled, milliseconds) {
    if (timers[index] !== undefined) clearInterval(timers[index]);
    delete timers[index];
    if (enabled) {
      timers[index] = setInterval(function () {
        if (!ended) game._kavelin_event(index);
      }, milliseconds);
    }
  }

  // The game's WebAssembly, which the loader has been compiling: a download
  // that failed or came cut short says that the game could not be loaded and
  // leaves nothing for the console; the run-time's own path would abort with
  // an uncaught error.
  function instantiate(imports, receive) {
    KavelinPage.module.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        return [instance, module];
      });
    }).then(function (got) {
      receive(got[0], got[1]);
    }, function () {
      KavelinPage.unavailable('load');
    });
    return {};
  }
  var game = {
    instantiateWasm: instantiate,
    onAbort: function () {
      KavelinPage.unavailable('load');
    },
  };
  KavelinGame(game).catch(function () {
    KavelinPage.unavailable('load');
  });

  return {
    element: element,
    // A text or attribute that the page has already, as at the start in the
    // page's own English, is left alone: a text written again would have the
    // browser lay out its box again before it answers the player.
    setAttribute: function (id, name, value) {
      if (!id && name === 'title') {
        doc.title = value;
        return;
      }
      var target = element(id);
      if (!name) {
        if (target.textContent !== value) target.textContent = value;
      } else if (value) {
        if (target.getAttribute(name) !== value) target.setAttribute(name, value);
      } else {
        target.removeAttribute(name);
      }
    },
    connect: function (id, index) {
      element(id).addEventListener('click', function () {
        if (listening()) game._kavelin_event(index);
      });
    },
    setTimer: setTimer,
    showMessage: showMessage,
    close: close,
    announce: function (text) {
      say(text.split('\n'));
    },
    ready: function () {
      answering = true;
      root.setAttribute('data-ready', '');
      KavelinPage.started();
    },
  };
})();
