// The hover cards' profile loader: one request per player, shared while it is pending or after it
// succeeded; a failed request leaves the cache so the next hover asks again.

export function cachedLoader<T>(fetch: (id: number) => Promise<T>): (id: number) => Promise<T> {
  const cache = new Map<number, Promise<T>>();
  return (id) => {
    const held = cache.get(id);
    if (held) return held;
    const request = fetch(id).catch((e: unknown) => {
      cache.delete(id);
      throw e;
    });
    cache.set(id, request);
    return request;
  };
}
