// The page's service worker: it keeps one whole build of the game in a cache, so that
// after the first visit the game starts and plays without a network. web/stamp_build.py
// puts the build's list of files in front of this script (kBuild: its id and each
// file's SHA-256), so that every new build is a new worker.
//
// A build is cached whole or not at all: each file must match its hash, else the
// install fails and the build before stays. The new build takes over only when a page
// asks it to, at its start, before it has loaded anything of the old one but itself
// (web/page.js); it then drops every older cache.
/* global kBuild */
"use strict";

const kCachePrefix = "kivo-";
const kCacheName = kCachePrefix + kBuild.id;
const kIndex = "index.html";

function fileUrl(name) {
  return new URL(name, self.registration.scope).href;
}

async function cacheBuild() {
  const responses = await Promise.all(
    Object.entries(kBuild.files).map(async function ([name, hash]) {
      const response = await fetch(fileUrl(name), { cache: "no-cache", integrity: "sha256-" + hash });
      if (!response.ok) throw new Error(name + ": HTTP " + response.status);
      return [name, response];
    }),
  );
  await caches.delete(kCacheName);
  const cache = await caches.open(kCacheName);
  await Promise.all(responses.map(([name, response]) => cache.put(fileUrl(name), response)));
}

self.addEventListener("install", function (event) {
  event.waitUntil(cacheBuild());
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    (async function () {
      const names = await caches.keys();
      await Promise.all(
        names.filter((name) => name.startsWith(kCachePrefix) && name !== kCacheName).map((name) => caches.delete(name)),
      );
      await self.clients.claim();
    })(),
  );
});

self.addEventListener("message", function (event) {
  if (event.data === "take-over") self.skipWaiting();
});

// The build's own files come from the cache, the page itself for any address in the
// scope (?scene=...); everything else goes to the network as if no worker were here.
function cachedName(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  if (request.mode === "navigate") return kIndex;
  const name = url.pathname.slice(scope.pathname.length);
  return Object.prototype.hasOwnProperty.call(kBuild.files, name) ? name : null;
}

self.addEventListener("fetch", function (event) {
  const name = cachedName(event.request);
  if (name === null) return;
  event.respondWith(
    (async function () {
      const cache = await caches.open(kCacheName);
      const cached = await cache.match(fileUrl(name));
      return cached || fetch(event.request);
    })(),
  );
});
