// The page's loader, a file of its own since the page holds no script: a
// policy that allows only the site's own files lets it run. It starts the
// game once the form is on the screen, so that the first frame never waits
// for it; a page that draws no frames (a tab in the background) gets it soon
// all the same. The game's script and its WebAssembly are then fetched side
// by side, the WebAssembly compiled off the page's thread while it comes,
// so that the script finds the module compiled or nearly so. Where the game
// cannot start, or a file of it could not be loaded, it says so instead of
// leaving a board that does not answer, and once the game has started it
// keeps the site for playing offline.
var KavelinPage = (function () {
  'use strict';
  var doc = document;
  var started = false;
  var told = false;

  function element(id) {
    return doc.getElementById(id);
  }
  function noticeTexts() {
    return element('unavailable').querySelectorAll('[lang]');
  }

  // Runs one of the site's scripts. A script that could not be fetched, that
  // did not run whole (cut short on the way, say) or that left out what
  // ready() looks for calls failed(); its error is handled here, not left for
  // the console.
  function load(src, ready, done, failed) {
    var script = doc.createElement('script');
    var url = new URL(src, doc.baseURI).href;
    var broken = false;
    function caught(event) {
      if (event.filename !== url) return;
      broken = true;
      event.preventDefault();
    }
    function finish(ok) {
      window.removeEventListener('error', caught);
      if (ok && !broken && ready()) done();
      else failed();
    }
    window.addEventListener('error', caught);
    script.onload = function () {
      finish(true);
    };
    script.onerror = function () {
      finish(false);
    };
    script.src = src;
    doc.body.appendChild(script);
  }

  // Where a file could not be loaded, the button that tries again has the
  // focus.
  function focusRetry() {
    var notice = element('unavailable');
    if (notice.getAttribute('data-why') !== 'load') return;
    var retry = notice.querySelector('.load:not([hidden]) button');
    if (retry) retry.focus();
  }

  // Says why the game cannot start, in every language the game speaks, until
  // notice.js (plain script, which runs where WebAssembly does not) has kept
  // the player's: the first reason found is the one given.
  function unavailable(why) {
    if (told) return;
    told = true;
    var notice = element('unavailable');
    element('TfKavelin').hidden = true;
    notice.setAttribute('data-why', why);
    notice.hidden = false;
    focusRetry();
    load('notice.js', function () {
      return typeof KavelinNotice === 'function';
    }, function () {
      KavelinNotice({});
    }, function () {});
  }
  element('unavailable').addEventListener('click', function (event) {
    if (event.target.closest('button')) location.reload();
  });

  // After one visit the site plays offline: its service worker keeps the
  // site's files. It is registered once the game has started and the page
  // has loaded, so that it finds in the browser's cache what the page has
  // fetched instead of fetching it again; on a first visit a second later
  // still, since starting a worker holds the page's thread for a while and
  // the player's first clicks should not wait behind it. A page that the worker served asks
  // it to look for a new version of the site at once, which it then keeps
  // for the next visit, and to drop what no page uses now that the page
  // before this one has gone.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    var worker = navigator.serviceWorker.controller;
    if (worker) worker.postMessage('tidy');
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      if (worker) return registration.update();
    }).catch(function () {});
  }

  // A page that a worker already serves has it running: it asks at once.
  function keepOfflineSoon() {
    if ('serviceWorker' in navigator && navigator.serviceWorker.controller) keepOffline();
    else setTimeout(keepOffline, 1000);
  }

  // The game's module, compiled while it downloads where the server names its
  // type. A download that failed or came cut short is told by the game's
  // script, which asks for the module: nothing is left for the console.
  function compile() {
    var url = 'kavelin.wasm';
    var compiled = fetch(url, {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      if (WebAssembly.compileStreaming &&
          response.headers.get('Content-Type') === 'application/wasm') {
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then(function (bytes) {
        return WebAssembly.compile(bytes);
      });
    });
    compiled.catch(function () {});
    return compiled;
  }

  function start() {
    if (started) return;
    started = true;
    var why = location.protocol === 'file:' ? 'file' :
      typeof WebAssembly !== 'object' ? 'wasm' : '';
    if (why) {
      unavailable(why);
      return;
    }
    page.module = compile();
    load('kavelin.js', function () {
      return typeof KavelinGame === 'function' && typeof Kavelin === 'object';
    }, function () {}, function () {
      unavailable('load');
    });
  }
  requestAnimationFrame(function () {
    setTimeout(start);
  });
  setTimeout(start, 200);

  var page = {
    unavailable: unavailable,
    // The game's compiled module, promised once the game starts.
    module: null,
    // The game is ready: once the page has loaded, the site is kept.
    started: function () {
      if (doc.readyState === 'complete') keepOfflineSoon();
      else window.addEventListener('load', keepOfflineSoon);
    },
    hasNotice: function (tag) {
      return Array.prototype.some.call(noticeTexts(), function (text) {
        return text.lang === tag;
      });
    },
    keepNotice: function (tag) {
      Array.prototype.forEach.call(noticeTexts(), function (text) {
        text.hidden = text.lang !== tag;
      });
      doc.documentElement.lang = tag;
      focusRetry();
    },
    languages: function () {
      return navigator.languages || [navigator.language || ''];
    },
  };
  return page;
})();
