// The browser side of the game's engine, built into kivo-game.js before the program
// (emcc --pre-js): the program's environment (its display, data folder and language),
// and what its web-only C++ files ask of the page: lasting storage in IndexedDB, HTTP
// through fetch(), opening URLs, the browser's locale data, the page's life cycle, its
// sound, and the canvas's size and safe area.

(function () {
  "use strict";

  const dataRoot = "/data";
  // The player's progress lives in IndexedDB; this is the name the page stores it under.
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    // The program checks for a display before it opens a window: here the page's canvas.
    ENV.DISPLAY = "browser";
    ENV.XDG_DATA_HOME = dataRoot;
    // The sounds come as ADPCM (scripts/web.sh), whose last block is padded: SDL ends
    // each sound at the length its file states, not at the padding.
    ENV.SDL_WAVE_FACT_CHUNK = "truncate";
    FS.mkdir(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    addRunDependency("kivo-saved-data");
    FS.syncfs(true, function (error) {
      if (error) console.error("Kivo: the saved data could not be read from IndexedDB", error);
      removeRunDependency("kivo-saved-data");
    });
  });

  // Application::Run hands the frame loop to the browser and unwinds to here, while the
  // frames of its callers must stay as they are (engine/app/web_main_loop.cpp): once the
  // unwinding is over, before anything else calls the program, the stack pointer goes
  // back below them for good.
  let keptStackPointer = 0;
  Module.kivoKeepStackBelow = function (stackPointer) {
    keptStackPointer = stackPointer;
  };
  Module.postRun = [].concat(Module.postRun || []);
  Module.postRun.unshift(function () {
    if (keptStackPointer) stackRestore(keptStackPointer);
  });

  function signalPage(name, detail) {
    window.dispatchEvent(new CustomEvent(name, { detail: detail }));
  }
  Module.kivoSignalPage = function (name) {
    signalPage(name);
  };

  // One copy to IndexedDB at a time; saves made meanwhile are taken by one more copy.
  let syncing = false;
  let syncAgain = false;
  Module.kivoSyncDataFiles = function () {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("Kivo: the saved data could not be written to IndexedDB", error);
      if (syncAgain) {
        syncAgain = false;
        Module.kivoSyncDataFiles();
      } else if (!error) {
        // Everything written so far is in IndexedDB.
        signalPage("kivo:saved");
      }
    });
  };

  // --- Sound ----------------------------------------------------------------------------

  // Browsers let sound start only from a person's tap, click or key, and on a phone a
  // touch counts only as it ends (SDL's own resume listens to touchstart). Every such
  // gesture resumes SDL's audio until it runs, also after the system interrupted it.
  function audioContext() {
    return Module.SDL2 ? Module.SDL2.audioContext : undefined;
  }
  let audioWanted = false;
  function resumeAudio() {
    const context = audioContext();
    if (!context || document.visibilityState === "hidden") return;
    audioWanted = true;
    if (context.state !== "running") context.resume();
  }
  for (const gesture of ["touchend", "pointerup", "mousedown", "keydown"]) {
    document.addEventListener(gesture, resumeAudio, true);
  }

  // --- Life cycle -----------------------------------------------------------------------

  // A hidden or closed page may never get another frame: the game pauses at once (and
  // saves, as it does on every pause), the saves go to IndexedDB and the sound stops.
  // Shown again, the game goes on, with its sound if it had it.
  function tellShown(shown) {
    if (Module.calledRun && Module._KivoPageShown) Module._KivoPageShown(shown ? 1 : 0);
    const context = audioContext();
    if (!context) return;
    if (!shown) {
      context.suspend();
    } else if (audioWanted) {
      context.resume();
    }
  }
  document.addEventListener("visibilitychange", function () {
    tellShown(document.visibilityState !== "hidden");
  });
  window.addEventListener("pagehide", function () {
    tellShown(false);
    Module.kivoSyncDataFiles();
  });
  window.addEventListener("pageshow", function (event) {
    if (event.persisted) tellShown(true);
  });

  // --- The screen -----------------------------------------------------------------------

  // Pixels per CSS pixel of the canvas: the device's, up to kMaxPixelRatio
  // (web/kivo_library.js hands this to SDL, which sizes the canvas).
  const kMaxPixelRatio = 3;
  Module.kivoPixelRatio = function () {
    return Math.min(window.devicePixelRatio || 1, kMaxPixelRatio);
  };

  // The part of the canvas that no notch, rounded corner or system bar covers (CSS's
  // safe-area insets), in the canvas's pixels with the origin at the bottom left.
  let safeAreaProbe = null;
  Module.kivoSafeArea = function () {
    if (!safeAreaProbe) {
      safeAreaProbe = document.createElement("div");
      safeAreaProbe.style.cssText = "position: fixed; inset: 0; visibility: hidden; pointer-events: none; " +
        "padding: env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
      document.body.append(safeAreaProbe);
    }
    const style = getComputedStyle(safeAreaProbe);
    const viewport = safeAreaProbe.getBoundingClientRect();
    const box = Module.canvas.getBoundingClientRect();
    const left = Math.max(box.left, viewport.left + parseFloat(style.paddingLeft));
    const top = Math.max(box.top, viewport.top + parseFloat(style.paddingTop));
    const right = Math.min(box.right, viewport.right - parseFloat(style.paddingRight));
    const bottom = Math.min(box.bottom, viewport.bottom - parseFloat(style.paddingBottom));
    const scaleX = box.width > 0 ? Module.canvas.width / box.width : 0;
    const scaleY = box.height > 0 ? Module.canvas.height / box.height : 0;
    return {
      x: (left - box.left) * scaleX,
      y: (box.bottom - bottom) * scaleY,
      width: Math.max(0, right - left) * scaleX,
      height: Math.max(0, bottom - top) * scaleY,
    };
  };

  // SDL sizes the canvas's pixels when the window's size changes; a change of the
  // canvas's box from anything else (the visible part of the page, a late rotation) is
  // told to it the same way. Then the game learns its safe area.
  function followCanvasBox() {
    const canvas = Module.canvas;
    const ratio = Module.kivoPixelRatio();
    const box = canvas.getBoundingClientRect();
    if (Math.floor(box.width * ratio) !== canvas.width || Math.floor(box.height * ratio) !== canvas.height) {
      window.dispatchEvent(new Event("resize"));
    }
    if (Module.calledRun && Module._KivoSetSafeArea) {
      const area = Module.kivoSafeArea();
      Module._KivoSetSafeArea(area.x, area.y, area.width, area.height);
    }
  }
  // A new pixel ratio (another screen, the page zoomed) changes no box: its media query
  // tells it, once for each ratio.
  function followPixelRatio() {
    window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", function () {
      followCanvasBox();
      followPixelRatio();
    }, { once: true });
  }
  Module.preRun.push(function () {
    new ResizeObserver(followCanvasBox).observe(Module.canvas);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", followCanvasBox);
    followPixelRatio();
  });
  Module.postRun.push(followCanvasBox);

  Module.kivoOpenUrl = function (url) {
    // No reference to this page for the page opened.
    window.open(url, "_blank", "noopener,noreferrer");
    return true;
  };

  // --- HTTP ---------------------------------------------------------------------------

  const kResult = { Success: 1, ConnectionError: 2, ProtocolError: 3, DataProcessingError: 4 };
  const transfers = new Map();

  function isLoopback(hostname) {
    return hostname === "127.0.0.1" || hostname === "[::1]" || hostname === "localhost";
  }

  // The rules of the desktop build: https, or plain http to a loopback host.
  Module.kivoFetchRefusal = function (text) {
    let url;
    try {
      url = new URL(text);
    } catch (error) {
      return "not a valid URL: " + text;
    }
    if (url.protocol === "https:") return null;
    if (url.protocol === "http:") {
      return isLoopback(url.hostname) ? null : "plain http is refused except to loopback hosts; use https";
    }
    return "only https URLs are fetched, not '" + url.protocol.replace(/:$/, "") + "'";
  };

  function finish(id, result, status, body, error) {
    if (!transfers.delete(id)) return;
    const bytes = body || new Uint8Array(0);
    const pointer = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, pointer);
    const errorText = allocateUTF8(error || "");
    try {
      Module._KivoFetchDone(id, result, status, pointer, bytes.length, errorText);
    } finally {
      _free(pointer);
      _free(errorText);
    }
  }

  async function readCapped(response, limit, onOversized) {
    const declared = Number(response.headers.get("Content-Length"));
    if (declared > limit) return onOversized();
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done) break;
      const value = chunk.value;
      size += value.length;
      if (size > limit) {
        reader.cancel();
        return onOversized();
      }
      chunks.push(value);
    }
    const body = new Uint8Array(size);
    let offset = 0;
    for (const chunk of chunks) {
      body.set(chunk, offset);
      offset += chunk.length;
    }
    return body;
  }

  Module.kivoFetchStart = function (id, url, timeoutMs, limit) {
    const controller = new AbortController();
    let timedOut = false;
    const timer = setTimeout(function () {
      timedOut = true;
      controller.abort();
    }, Math.max(1, timeoutMs));
    transfers.set(id, controller);
    const tooLarge = "the response is larger than the limit of " + limit + " bytes";
    (async function () {
      try {
        const response = await fetch(url, {
          signal: controller.signal,
          credentials: "omit",
          cache: "no-store",
          redirect: "follow",
        });
        if (response.redirected && Module.kivoFetchRefusal(response.url) !== null) {
          controller.abort();
          return finish(id, kResult.ProtocolError, response.status, null, "redirected to a URL that is not fetched: " + response.url);
        }
        let oversized = false;
        const body = await readCapped(response, limit, function () {
          oversized = true;
          return null;
        });
        if (oversized) return finish(id, kResult.DataProcessingError, response.status, null, tooLarge);
        if (response.status >= 400) return finish(id, kResult.ProtocolError, response.status, body, "HTTP " + response.status);
        finish(id, kResult.Success, response.status, body, "");
      } catch (error) {
        const reason = timedOut ? "timed out after " + Math.round(timeoutMs) + " ms" : String(error && error.message ? error.message : error);
        finish(id, kResult.ConnectionError, 0, null, reason);
      } finally {
        clearTimeout(timer);
      }
    })();
  };

  Module.kivoFetchAbort = function (id) {
    const controller = transfers.get(id);
    transfers.delete(id);
    if (controller) controller.abort();
  };

  // --- Locales and cultures, from the browser's Intl (its ICU and CLDR data) -------------

  function canonical(tag) {
    try {
      return Intl.getCanonicalLocales(tag)[0];
    } catch (error) {
      return null;
    }
  }

  // The locale the browser's data serves for `tag`, as a BCP 47 tag without extensions.
  function served(tag) {
    const locale = new Intl.DateTimeFormat(tag).resolvedOptions().locale;
    return locale.split("-u-")[0];
  }

  function firstAvailable(locale, allowLanguageOnly) {
    const candidates = [];
    // (No destructuring: Emscripten's minifier of this file loses such names.)
    const language = locale.language;
    const script = locale.script;
    const region = locale.region;
    if (region) candidates.push([language, script, region], [language, region]);
    if (allowLanguageOnly) candidates.push([language, script], [language]);
    for (const parts of candidates) {
      const tag = canonical(parts.filter(Boolean).join("-"));
      if (tag && served(tag) === tag) return parts.filter(Boolean).join("_");
    }
    return null;
  }

  // "de_AT" -> {Name: "de-AT", DataName: "de_AT", Language: "de", Script: "Latn"}; null for
  // the POSIX names and for languages the browser does not know.
  Module.kivoResolveLocale = function (name) {
    const plain = name.split(/[.@]/)[0].replace(/_/g, "-");
    if (plain === "" || plain === "C" || plain === "POSIX") return null;
    const tag = canonical(plain);
    if (!tag) return null;
    const requested = new Intl.Locale(tag);
    if (!requested.language || requested.language === "und") return null;
    let chosen = requested.maximize();
    let dataName = firstAvailable(chosen, false);
    if (!dataName) {
      chosen = new Intl.Locale(requested.language).maximize();
      dataName = firstAvailable(chosen, true);
    }
    if (!dataName) return null;
    let resolvedName = chosen.language;
    if (requested.script) resolvedName += "-" + requested.script;
    if (chosen.region) resolvedName += "-" + chosen.region;
    return { Name: resolvedName, DataName: dataName, Language: chosen.language, Script: chosen.script || "" };
  };

  // Letters outside a field, quotes and backslashes are escaped for the engine's formatter.
  function literal(text) {
    return text.replace(/[A-Za-z\\']/g, "\\$&");
  }

  function twoDigits(value, letter) {
    return value.length >= 2 ? letter + letter : letter;
  }

  // The engine's pattern of a formatted sample date: 2 January 2005, 03:04:05 UTC.
  function pattern(tag, options) {
    const format = new Intl.DateTimeFormat(tag, Object.assign({ timeZone: "UTC" }, options));
    const hour = format.resolvedOptions().hourCycle;
    const sample = new Date(Date.UTC(2005, 0, 2, 3, 4, 5));
    return format
      .formatToParts(sample)
      .map(function (part) {
        switch (part.type) {
          case "day":
            return twoDigits(part.value, "d");
          case "month":
            return twoDigits(part.value, "M");
          case "year":
            return "yyyy";
          case "hour":
            return twoDigits(part.value, hour === "h11" || hour === "h12" ? "h" : "H");
          case "minute":
            return "mm";
          case "second":
            return "ss";
          case "dayPeriod":
            return "tt";
          case "literal":
            return literal(part.value);
          default:
            return "";
        }
      })
      .join("");
  }

  function dayPeriod(tag, hour) {
    const format = new Intl.DateTimeFormat(tag, { hour: "numeric", hour12: true, timeZone: "UTC" });
    const part = format.formatToParts(new Date(Date.UTC(2005, 0, 2, hour))).find((p) => p.type === "dayPeriod");
    return part ? part.value : "";
  }

  Module.kivoCultureData = function (dataName, language) {
    const tag = dataName.replace(/_/g, "-") + "-u-ca-gregory-nu-latn";
    const number = new Intl.NumberFormat(tag).formatToParts(-1234567.5);
    const symbol = (type) => (number.find((part) => part.type === type) || { value: "" }).value;
    return {
      LanguageName: new Intl.DisplayNames(["en"], { type: "language" }).of(language) || "",
      DecimalSeparator: symbol("decimal"),
      GroupSeparator: symbol("group"),
      NegativeSign: symbol("minusSign"),
      ShortDatePattern: pattern(tag, { dateStyle: "short" }),
      LongTimePattern: pattern(tag, { timeStyle: "medium" }),
      AmDesignator: dayPeriod(tag, 3),
      PmDesignator: dayPeriod(tag, 15),
    };
  };

  Module.kivoToUpper = function (text, language) {
    return language ? text.toLocaleUpperCase(language) : text.toUpperCase();
  };
})();
