// The page around the game: checks that the browser can run it, shows the download's
// progress, starts the program, shows what the game signals to its hosting page, and
// keeps the build for offline play (service-worker.js).
(function () {
  "use strict";

  // A finger's long press opens no menu; two fingers pinch nothing (iOS' own gesture).
  document.addEventListener("contextmenu", function (event) {
    event.preventDefault();
  });
  document.addEventListener("gesturestart", function (event) {
    event.preventDefault();
  });

  const loading = document.getElementById("loading");
  const loadingText = document.getElementById("loading-text");
  const loadingFill = document.getElementById("loading-fill");
  const message = document.getElementById("message");
  const canvas = document.getElementById("canvas");
  const signals = document.getElementById("signals");

  function showMessage(title, text) {
    loading.hidden = true;
    message.replaceChildren();
    const strong = document.createElement("strong");
    strong.textContent = title;
    message.append(strong, document.createTextNode(text));
    message.hidden = false;
  }

  function hasWebGL() {
    const probe = document.createElement("canvas");
    return Boolean(probe.getContext("webgl2") || probe.getContext("webgl"));
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("This browser cannot run the game.", "It needs WebAssembly, which this browser lacks or has switched off.");
    return;
  }
  if (!hasWebGL()) {
    showMessage("This browser cannot show the game.", "It needs WebGL, which this browser or its graphics driver has switched off.");
    return;
  }

  function setProgress(fraction, text) {
    const percent = Math.round(Math.min(1, Math.max(0, fraction)) * 100);
    loadingFill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    loadingText.textContent = text;
  }

  // The program's command line: the resources in the page's data, and the first scene
  // when the address names one (?scene=EngineDemo).
  function programArguments() {
    const args = ["--resources", "/resources"];
    const scene = new URLSearchParams(window.location.search).get("scene");
    if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push("--scene", scene);
    return args;
  }

  // What the game last told the page, shown in the corner and kept for the page's scripts
  // (and its tests): the program runs, the game is ready, it is played, saves copied.
  const state = {
    running: false,
    ready: false,
    playing: false,
    saves: 0,
    // The run in figures, as the desktop's --summary writes it (kills, throws, balance...).
    summary: function () {
      return JSON.parse(Module.ccall("KivoRunSummary", "string", [], []));
    },
  };
  window.kivoPage = state;
  function showSignals() {
    signals.replaceChildren();
    const items = [state.ready ? "Ready" : "Starting", state.playing ? "Playing" : "Paused"];
    for (const text of items) {
      const item = document.createElement("li");
      item.textContent = text;
      signals.append(item);
    }
  }
  window.addEventListener("kivo:gameready", function () {
    state.ready = true;
    showSignals();
  });
  window.addEventListener("kivo:gameplaystart", function () {
    state.playing = true;
    showSignals();
  });
  window.addEventListener("kivo:gameplaystop", function () {
    state.playing = false;
    showSignals();
  });
  window.addEventListener("kivo:saved", function () {
    state.saves += 1;
  });
  showSignals();

  // The game colours its lines as for a terminal (24-bit ANSI colours); the browser's
  // console takes CSS instead.
  function consoleArguments(text) {
    const styles = [];
    const format = String(text)
      .replace(/%/g, "%%")
      .replace(/\x1b\[(?:38;2;(\d+);(\d+);(\d+)|0)m/g, function (match, red, green, blue) {
        styles.push(red === undefined ? "" : "color: rgb(" + red + ", " + green + ", " + blue + ")");
        return "%c";
      });
    return [format].concat(styles);
  }

  window.Module = {
    canvas: canvas,
    arguments: programArguments(),
    // Emscripten reports the data download as "Downloading data... (done/total)".
    setStatus: function (text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (counts) {
        setProgress(Number(counts[1]) / Number(counts[2]), "Loading… " + Math.round(Number(counts[2]) / 1024) + " KB");
      } else if (text) {
        loadingText.textContent = text;
      }
    },
    onRuntimeInitialized: function () {
      setProgress(1, "Starting…");
    },
    postRun: [
      function () {
        loading.hidden = true;
        canvas.focus();
        state.running = true;
        window.dispatchEvent(new CustomEvent("kivo:running"));
      },
    ],
    onAbort: function (what) {
      showMessage("The game stopped.", String(what || "An error ended it; reloading the page starts it again."));
    },
    print: function (text) {
      console.log.apply(console, consoleArguments(text));
    },
    printErr: function (text) {
      console.warn.apply(console, consoleArguments(text));
    },
  };

  function load(source) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement("script");
      script.src = source;
      script.onload = resolve;
      script.onerror = function () {
        reject(new Error("could not load " + source));
      };
      document.body.append(script);
    });
  }

  // The service worker caches the build once the game runs (its downloads are then the
  // browser's cached ones). A newer build it has cached waits until a page starts: then,
  // before anything of the old build but this script is loaded, it takes over and the
  // page starts again from it, whole.
  const workers = "serviceWorker" in navigator ? navigator.serviceWorker : null;
  function startNewerBuild() {
    if (!workers || !workers.controller) return Promise.resolve(false);
    return workers.getRegistration().then(function (registration) {
      if (!registration || !registration.waiting) return false;
      workers.addEventListener("controllerchange", function () {
        window.location.reload();
      });
      registration.waiting.postMessage("take-over");
      return true;
    });
  }
  function keepForOffline() {
    if (!workers) return;
    workers.register("service-worker.js").catch(function (error) {
      console.warn("Kivo: the game cannot be kept for offline play:", error.message);
    });
  }
  window.addEventListener("kivo:running", keepForOffline, { once: true });

  setProgress(0, "Loading…");
  startNewerBuild()
    .catch(function () {
      return false;
    })
    .then(function (restarting) {
      if (restarting) return null;
      return load("kivo-data.js").then(function () {
        return load("kivo-game.js");
      });
    })
    .catch(function (error) {
      showMessage("The game could not be loaded.", error.message + "; check the connection and reload the page.");
    });
})();
