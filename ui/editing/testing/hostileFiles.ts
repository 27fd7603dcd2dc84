// Hostile project files for property tests: values of the wrong type put anywhere in a sound
// document, number tokens the JSON reader turns into infinities, deep nesting, damaged bytes.
import fc from 'fast-check';

/** A text written in place of the quoted marker, so the file holds a raw token (numbers, nesting). */
const rawMarker = '\u0001raw:';
const rawTokens = ['1e999', '-1e999', '1e308', '-1e308', '5e-324', '123456789012345678901234567890', '-0', '1e-400'];

/** The text of records and lists nested `depth` deep (the JSON writer itself overflows on it). */
export function nestedText(depth: number): string {
  let open = '';
  let close = '';
  for (let i = 0; i < depth; i += 1) {
    open += i % 2 ? '[' : '{"a":';
    close = (i % 2 ? ']' : '}') + close;
  }
  return open + '0' + close;
}

export const hostileValue: fc.Arbitrary<unknown> = fc.oneof(
  fc.constantFrom<unknown>(
    null, true, false, 0, -1, 1e308, -1e308, 5e-324, Number.MAX_SAFE_INTEGER, 2 ** 64,
    '', 'NaN', 'Infinity', '-Infinity', '1e999', '0x1F', ' 210 ', 'null', 'undefined',
    '__proto__', 'constructor', 'toString', '\u0000', '\uFFFD', '\uD800', 'portrait', 'image', 'text',
    [], {}, [null], [[]], { __proto__: null }, { length: 3 },
  ),
  fc.constantFrom(...rawTokens).map((t) => rawMarker + t),
  fc.string(),
  fc.double(),
  fc.integer(),
  fc.jsonValue({ maxDepth: 3 }),
  fc.integer({ min: 1, max: 5000 }).map((n) => rawMarker + nestedText(n)),
);

/** Every path into a JSON value, the root left out. */
function pathsOf(value: unknown, prefix: (string | number)[] = [], out: (string | number)[][] = []): (string | number)[][] {
  if (Array.isArray(value)) {
    value.forEach((v, i) => {
      out.push([...prefix, i]);
      pathsOf(v, [...prefix, i], out);
    });
  } else if (value !== null && typeof value === 'object') {
    for (const [k, v] of Object.entries(value)) {
      out.push([...prefix, k]);
      pathsOf(v, [...prefix, k], out);
    }
  }
  return out;
}

export type Mutation = { pick: number; value: unknown; remove: boolean };

export const mutation: fc.Arbitrary<Mutation> = fc.record({ pick: fc.nat(), value: hostileValue, remove: fc.boolean() });

/** A copy of `doc` with one field set to the hostile value (or removed when `remove` says so). */
export function mutate(doc: unknown, m: Mutation): unknown {
  const copy = structuredClone(doc);
  const paths = pathsOf(copy);
  if (paths.length === 0) return m.value;
  const path = paths[m.pick % paths.length];
  let holder = copy as Record<string | number, unknown>;
  for (const key of path.slice(0, -1)) holder = holder[key] as Record<string | number, unknown>;
  const last = path[path.length - 1];
  if (m.remove && !Array.isArray(holder)) delete holder[last];
  else if (last === '__proto__') Object.defineProperty(holder, last, { value: m.value, enumerable: true });
  else holder[last] = m.value;
  return copy;
}

/** The file text of a value, with the raw markers written as bare tokens. */
export function fileText(value: unknown): string {
  const text = JSON.stringify(value) ?? 'null';
  return text.replace(/"\\u0001raw:([^"]*)"/g, '$1');
}

/** Damaged bytes: some bytes overwritten, inserted or cut, invalid UTF-8 sequences among them. */
export const byteDamage = fc.array(
  fc.record({
    at: fc.nat(),
    op: fc.constantFrom('set', 'insert', 'cut'),
    bytes: fc.oneof(
      fc.constantFrom([0xff], [0xc0, 0xaf], [0xed, 0xa0, 0x80], [0x80], [0xf4, 0x90, 0x80, 0x80], [0xe2, 0x82], [0x00], [0x22], [0x7b], [0x5d]),
      fc.uint8Array({ minLength: 1, maxLength: 4 }).map((a) => [...a]),
    ),
  }),
  { minLength: 1, maxLength: 6 },
);

export function damage(bytes: Uint8Array, edits: readonly { at: number; op: string; bytes: readonly number[] }[]): Uint8Array {
  let out = [...bytes];
  for (const e of edits) {
    const at = out.length === 0 ? 0 : e.at % out.length;
    if (e.op === 'set') out.splice(at, e.bytes.length, ...e.bytes);
    else if (e.op === 'insert') out.splice(at, 0, ...e.bytes);
    else out.splice(at, e.bytes.length);
  }
  return Uint8Array.from(out);
}

/** A chosen file whose text is read as the engines read it: UTF-8, bad sequences replaced. */
export function chosenFile(name: string, content: string | Uint8Array) {
  const bytes = typeof content === 'string' ? new TextEncoder().encode(content) : content;
  return { name, size: bytes.length, text: async () => new TextDecoder().decode(bytes) };
}

/** A chosen file that announces `size` bytes and must not be read at all. */
export function hugeFile(name: string, size: number) {
  return {
    name,
    size,
    text: async (): Promise<string> => {
      throw new Error('read a file that was too large');
    },
  };
}

/** Base64 data URLs of PNG headers announcing `width` × `height` pixels (their data left out). */
export function pngHeaderUrl(width: number, height: number): string {
  const b = new Uint8Array(33);
  b.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
  new DataView(b.buffer).setUint32(16, width);
  new DataView(b.buffer).setUint32(20, height);
  b.set([8, 6, 0, 0, 0], 24);
  return 'data:image/png;base64,' + btoa(String.fromCharCode(...b));
}

/** What goes beyond the limits, as [case, file text, the refusal's error text]; `build` makes a sound file around it. */
export function beyondLimits(build: (extra: { items?: unknown[]; photo?: string }) => string): [string, string, string][] {
  const line = (i: number) => ({ id: `t${i}`, kind: 'text', text: `Ligne ${i}`, x: 10, y: 10, w: 500, h: 40, rotation: 0, opacity: 1 });
  return [
    ['100,000 text lines', build({ items: Array.from({ length: 100_000 }, (_, i) => line(i)) }), 'Trop d’éléments : 100000, au plus 500'],
    ['501 items', build({ items: Array.from({ length: 501 }, (_, i) => line(i)) }), 'Trop d’éléments : 501, au plus 500'],
    ['a text of 200,000 characters', build({ items: [{ ...line(0), text: 'é'.repeat(200_000) }] }), 'Texte trop long : 200000 caractères, au plus 5000'],
    ['30 lines of 4,000 characters', build({ items: Array.from({ length: 30 }, (_, i) => ({ ...line(i), text: 'x'.repeat(4000) })) }), 'Textes trop longs : 120000 caractères en tout, au plus 100000'],
    ['a photo announcing 20,000 × 20,000 pixels', build({ photo: pngHeaderUrl(20_000, 20_000) }), 'Image trop grande : 20000 × 20000 pixels, au plus 120 mégapixels'],
  ];
}

/** How many random files each property opens: 250 in `make test`, more under `make fuzz`. */
export const propertyRuns = Number(globalThis.process?.env.KADRELLE_PROPERTY_RUNS) || 250;
