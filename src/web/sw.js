// The site's service worker: after one visit every file of the site comes
// from its cache, so that the game plays with the network off.
//
// The build writes in the files of this version of the site with the SHA-256
// of each, and names the version after them all. Each version has a cache of
// its own, and a page is served from one version only: the page's address
// gives it the newest version that is kept whole, and every file that page
// asks for later comes from that same version, even once a newer one has come
// meanwhile. Whichever worker of the site runs answers for every version
// alike, by the list of files that each version keeps in its cache. An older
// version's cache goes once no open page uses it.
//
// On a first visit the page loads its files itself; this worker, registered
// once the game has started, takes them from the browser's cache where they
// are, so that no file is fetched twice. A file is kept only with the digest
// that this version names: a cut download or another version's file never
// gets into the cache.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'kavelin-' + VERSION;
// Which version each open page was served from, shared by every version of
// this worker: {page's client id: version}. A page that came from the server,
// because no version was kept whole yet, is of the server's version, which
// no worker knows: its files come from the server too.
var SERVER = 'server';
var PAGES = 'kavelin-pages';
// Where a version keeps its list of files and digests.
var LIST = '.kavelin-files';
// Needed only where the game cannot start, or where no script runs, or by a
// browser that installs the game as an app: fetched when first asked for.
var ON_DEMAND = ['notice.js', 'noscript.css', 'icon-512.png'];

var scope = new URL(self.registration.scope);
var pages = {};

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
    return (byte + 256).toString(16).slice(1);
  }).join('');
}

// The response, if its body has the digest wanted; else null.
function checked(response, digest) {
  if (!response || !response.ok) return Promise.resolve(null);
  return response.clone().arrayBuffer().then(function (body) {
    return crypto.subtle.digest('SHA-256', body);
  }).then(function (got) {
    return hex(got) === digest ? response : null;
  });
}

// A file of a version: first from the browser's cache, which holds what the
// page has just loaded; past it, from the server, where that is stale.
function download(name, digest) {
  var address = name === 'index.html' ? scope.href : new URL(name, scope).href;
  return fetch(address, {cache: 'force-cache'}).then(function (response) {
    return checked(response, digest);
  }, function () {
    return null;
  }).then(function (response) {
    return response || fetch(address, {cache: 'reload'}).then(function (again) {
      return checked(again, digest);
    });
  }).then(function (response) {
    if (!response) throw new Error(name + ' is not the file of version ' + VERSION);
    return response;
  });
}

// The newest version, written down when its install begins, before its
// cache exists: every worker gives a new page this version once its cache is
// whole, and keeps that cache when it tidies, even while it is being filled.
var NEWEST = '.kavelin-newest';

function newestEntry() {
  return new URL(NEWEST, scope).href;
}

function newest() {
  return caches.open(PAGES).then(function (book) {
    return book.match(newestEntry());
  }).then(function (response) {
    return response ? response.json() : null;
  });
}

// Whether a version's cache holds its list, which its install puts last.
// Looked up by name, so that a cache that is not there is not made.
function kept(version) {
  return caches.match(LIST, {cacheName: 'kavelin-' + version}).then(Boolean);
}

// The version a new page is served from: the newest kept whole, else this
// worker's own, else the server's.
function served() {
  return newest().then(function (entry) {
    if (!entry || entry.version === VERSION) return null;
    return kept(entry.version).then(function (whole) {
      return whole ? entry.version : null;
    });
  }).then(function (version) {
    return version || kept(VERSION).then(function (whole) {
      return whole ? VERSION : SERVER;
    });
  });
}

// Whether the cache holds every file of this version with the list.
function whole(cache, names) {
  return Promise.all([LIST].concat(names).map(function (name) {
    return cache.match(name);
  })).then(function (found) {
    return found.every(Boolean);
  });
}

// A new version takes no page from the worker before it: that worker
// already gives every new page the newest version kept whole, and this one
// takes over once no page uses the old one. (Taking over at once, with
// skipWaiting, stops the old worker even in the middle of answering a
// page's address, and that page then never comes.)
self.addEventListener('install', function (event) {
  var names = Object.keys(FILES).filter(function (name) {
    return ON_DEMAND.indexOf(name) < 0;
  });
  var before = null;
  var had = false;
  event.waitUntil(Promise.all([caches.open(PAGES), newest(), kept(VERSION)]).then(function (found) {
    before = found[1];
    had = found[2];
    return found[0].put(newestEntry(), new Response(JSON.stringify({version: VERSION})));
  }).then(function () {
    return caches.open(CACHE);
  }).then(function (cache) {
    return Promise.all(names.map(function (name) {
      return download(name, FILES[name]).then(function (response) {
        return cache.put(name, response);
      });
    })).then(function () {
      return cache.put(LIST, new Response(JSON.stringify(FILES)));
    });
  }).then(function () {
    // Looked up afresh: a cache deleted meanwhile would be a new, empty one,
    // and a version without its files must serve no page.
    return caches.open(CACHE);
  }).then(function (cache) {
    return whole(cache, names);
  }).then(function (all) {
    if (!all) throw new Error('the cache of version ' + VERSION + ' went while it was filled');
  }).catch(function (error) {
    // The browser tries again later; until then the version before this one
    // is the newest again. A cache that was whole before (this version
    // published again) may serve open pages still, and stays.
    return (had ? Promise.resolve() : caches.delete(CACHE)).then(function () {
      return caches.open(PAGES);
    }).then(function (book) {
      return before ? book.put(newestEntry(), new Response(JSON.stringify(before)))
                    : book.delete(newestEntry());
    }).then(function () {
      throw error;
    });
  }));
});

// The caches of versions that no page uses, and that new pages do not get,
// go. With forget, the pages that have gone are forgotten first: those once
// seen open and open no longer. A page still coming (its address answered,
// its document not running yet) is not among the open ones, so a page never
// seen open is forgotten only after a while.
var COMING_MS = 10 * 60 * 1000;

function tidy(forget) {
  // The caches first, the book after: a version that is being installed has
  // written itself down as the newest before its cache was made, so a cache
  // listed here is never missing from the book read later.
  return caches.keys().then(function (names) {
    return Promise.all([names, self.clients.matchAll({includeUncontrolled: true, type: 'all'}),
                        caches.open(PAGES), served()]);
  }).then(function (found) {
    var names = found[0];
    var open = {};
    found[1].forEach(function (client) {
      open[client.id] = true;
    });
    var book = found[2];
    var now = Date.now();
    return book.keys().then(function (requests) {
      // The version that new pages get.
      var used = {};
      used['kavelin-' + found[3]] = true;
      return Promise.all(requests.map(function (request) {
        if (request.url === newestEntry()) {
          return book.match(request).then(function (response) {
            return response.json();
          }).then(function (entry) {
            used['kavelin-' + entry.version] = true;
          });
        }
        var id = new URL(request.url).searchParams.get('page');
        if (!id) return null;
        return book.match(request).then(function (response) {
          return response.json();
        }).then(function (entry) {
          if (open[id] && !entry.seen) {
            entry.seen = true;
            return book.put(request, new Response(JSON.stringify(entry))).then(function () {
              return entry;
            });
          }
          return entry;
        }).then(function (entry) {
          if (forget && !open[id] && (entry.seen || now - entry.since > COMING_MS)) {
            delete pages[id];
            return book.delete(request);
          }
          used['kavelin-' + entry.version] = true;
        });
      })).then(function () {
        return Promise.all(names.filter(function (name) {
          return name.indexOf('kavelin-') === 0 && name !== PAGES && !used[name];
        }).map(function (name) {
          return caches.delete(name);
        }));
      });
    });
  });
}

// Pages still open keep their versions' caches.
self.addEventListener('activate', function (event) {
  event.waitUntil(tidy(false));
});

// A page that has started: the one before it in its tab has gone by now.
self.addEventListener('message', function (event) {
  if (event.data === 'tidy') event.waitUntil(tidy(true));
});

function pageEntry(id) {
  return new URL('.kavelin-page?page=' + encodeURIComponent(id), scope).href;
}

function remember(id, version) {
  if (!id) return Promise.resolve();
  pages[id] = version;
  var entry = {version: version, since: Date.now(), seen: false};
  return caches.open(PAGES).then(function (book) {
    return book.put(pageEntry(id), new Response(JSON.stringify(entry)));
  });
}

function versionOf(id) {
  if (pages[id]) return Promise.resolve(pages[id]);
  if (!id) return Promise.resolve(VERSION);
  return caches.open(PAGES).then(function (book) {
    return book.match(pageEntry(id));
  }).then(function (response) {
    return response ? response.json() : {version: VERSION};
  }).then(function (entry) {
    return entry.version;
  });
}

// A file of the version a page uses. One that the cache does not hold yet is
// fetched and kept, if it is that version's; another version's file is
// refused rather than mixed in.
function fromVersion(version, name, request) {
  return caches.open('kavelin-' + version).then(function (cache) {
    return cache.match(name).then(function (found) {
      if (found) return found;
      return cache.match(LIST).then(function (list) {
        return list ? list.json() : null;
      }).then(function (files) {
        if (!files || !files[name]) return fetch(request);
        return fetch(request).then(function (response) {
          return checked(response, files[name]);
        }).then(function (response) {
          if (!response) return Response.error();
          return cache.put(name, response.clone()).then(function () {
            return response;
          });
        });
      });
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin ||
      url.pathname.indexOf(scope.pathname) !== 0) return;
  var name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!FILES[name]) return;
  if (request.mode === 'navigate') {
    // A new page: the newest version kept whole, or the network where none
    // is.
    event.respondWith(served().then(function (version) {
      if (version === SERVER) return [version, null];
      return caches.match(name, {cacheName: 'kavelin-' + version}).then(function (found) {
        return found ? [version, found] : [SERVER, null];
      });
    }).then(function (answer) {
      // Written down before the page has its first byte: whatever worker
      // answers the page's next request knows its version.
      return remember(event.resultingClientId, answer[0]).then(function () {
        return answer[1] || fetch(request);
      });
    }));
    return;
  }
  event.respondWith(versionOf(event.clientId).then(function (version) {
    return version === SERVER ? fetch(request) : fromVersion(version, name, request);
  }));
});
