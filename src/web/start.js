// Fetches the game's script once the form is on the screen: the first frame
// never waits for it. A page that draws no frames (a tab in the background)
// gets it soon all the same. A file of its own, as the page holds no script,
// so that a policy allowing only the site's own scripts lets it run.
(function () {
  'use strict';
  var started = false;
  function start() {
    if (started) return;
    started = true;
    var script = document.createElement('script');
    script.src = 'kavelin.js';
    document.body.appendChild(script);
  }
  requestAnimationFrame(function () {
    setTimeout(start);
  });
  setTimeout(start, 200);
})();
