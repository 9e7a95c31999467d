'use strict';
// Times mission 30's level frames in a run of their own (no game is started on this page) and
// shows the figures; the browser tests read window.benchResult.
(function () {
  const wanted = Number(new URLSearchParams(location.search).get('frames')) || 600;
  document.getElementById('frames').textContent = String(wanted);
  window.Module = {
    onRuntimeInitialized() {
      // A first pass lets the browser's compiler finish optimising the game's code (it compiles
      // quickly first, then again the functions that run often); the second pass is the figure.
      Module.ccall('campaign_bench', 'string', ['number'], [wanted]);
      const text = Module.ccall('campaign_bench', 'string', ['number'], [wanted]);
      window.benchResult = JSON.parse(text);
      document.getElementById('result').textContent = JSON.stringify(window.benchResult, null, 2);
    },
  };
})();
