// Keeps the game's files in the browser, so that the game installs to a phone's home screen
// and starts with no network. Each build's files live in a cache of their own, filled whole
// and checked against the digests the build wrote here before the worker takes over: a page
// starts from one build's files only, never from a mix of two.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const PREFIX = 'featherstorm-';
const CACHE = PREFIX + BUILD;
// A page being loaded from the build before stays served from its own files.
const KEEP_BUILDS = 2;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Every file, fetched past the browser's own cache, and only if it is the one this build named.
async function keepFiles() {
  const cache = await caches.open(CACHE);
  for (const [name, { address, digest }] of Object.entries(FILES)) {
    const response = await fetch(new Request(address, { cache: 'no-cache' }));
    if (!response.ok) throw new Error(name + ': ' + response.status);
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) !== digest)
      throw new Error(name + ' belongs to another build');
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    await cache.put(name, new Response(body, { headers: { 'Content-Type': type } }));
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      await keepFiles();
    } catch (error) {
      await caches.delete(CACHE);
      throw error;  // this worker is dropped; the next visit tries again
    }
    await self.skipWaiting();
  })());
});

// Older builds go, but for the last one before (CacheStorage lists caches oldest first).
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const builds = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name !== CACHE);
    const stale = builds.slice(0, Math.max(builds.length - (KEEP_BUILDS - 1), 0));
    await Promise.all(stale.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The page's files carry their build in the address (index.js?build=...); the page itself
// comes from this worker's build.
async function answer(request) {
  const url = new URL(request.url);
  const build = url.searchParams.get('build');
  const cacheName = request.mode === 'navigate' ? CACHE : build ? PREFIX + build : CACHE;
  if (await caches.has(cacheName)) {
    const cache = await caches.open(cacheName);
    const name = request.mode === 'navigate' ? 'index.html' : url.pathname.split('/').pop();
    const kept = await cache.match(name);
    if (kept) return kept;
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!new URL(request.url).pathname.startsWith(scope.pathname)) return;
  event.respondWith(answer(request));
});
