// Where the game answers the program's libraries otherwise than Emscripten's own
// JavaScript library does (emcc --js-library; a name here replaces Emscripten's).
mergeInto(LibraryManager.library, {
  // SDL sizes the canvas's pixels by this ratio: the device's, capped
  // (Module.kivoPixelRatio in web/kivo_runtime.js).
  emscripten_get_device_pixel_ratio: function () {
    return Module.kivoPixelRatio();
  },
});
