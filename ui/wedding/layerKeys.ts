// The keys that tell whether a preview layer shows what it showed before. Long texts (data URLs
// of images) stand in a key by a number, so each is hashed once; numbers are never given twice,
// and no text of the document can read like one, so two different contents never share a key.

/** Texts at least this long go by number. */
const LONG_TEXT = 256;
/** Numbered texts kept at most; past it, the table starts again (with new numbers). */
const KEPT_TEXTS = 256;

export class LayerKeys {
  private readonly numbers = new Map<string, number>();
  private next = 0;

  key(value: unknown): string {
    return JSON.stringify(value, (_, v) => {
      if (typeof v !== 'string') return v;
      // Every text is marked by its first character: "=" as it is, "#" a number.
      if (v.length < LONG_TEXT) return `=${v}`;
      let n = this.numbers.get(v);
      if (n === undefined) {
        // Texts of images no longer shown are let go now and then; the layers are made anew.
        if (this.numbers.size >= KEPT_TEXTS) this.numbers.clear();
        n = this.next++;
        this.numbers.set(v, n);
      }
      return `#${n}`;
    });
  }
}
