// A copy of a document exactly as JSON.parse(JSON.stringify(doc)) would give it, without the text
// in between: strings are immutable, so the copy shares them instead of writing and re-reading
// megabytes of data URLs at every edit. Records and lists are new; absent values, functions and
// symbols vanish from records and become null in lists; non-finite numbers become null; -0 becomes
// 0; toJSON is honoured; a cycle or a BigInt throws a TypeError, as the JSON writer does.

type Holder = Record<string, unknown> | unknown[];

function copyValue(key: string, value: unknown, stack: object[]): unknown {
  if (value !== null && (typeof value === 'object' || typeof value === 'bigint')) {
    const toJSON = (value as { toJSON?: unknown }).toJSON;
    if (typeof toJSON === 'function') value = toJSON.call(value, key);
  }
  if (value instanceof Number) value = Number(value);
  else if (value instanceof String) value = String(value);
  else if (value instanceof Boolean) value = value.valueOf();
  switch (typeof value) {
    case 'string':
    case 'boolean':
      return value;
    case 'number':
      // JSON writes -0 as "0" and non-finite numbers as null.
      return Number.isFinite(value) ? value + 0 : null;
    case 'bigint':
      throw new TypeError('Do not know how to serialize a BigInt');
    case 'object':
      if (value === null) return null;
      return copyObject(value, stack);
    default:
      // undefined, functions and symbols: dropped by the caller.
      return undefined;
  }
}

function copyObject(value: object, stack: object[]): unknown {
  if (stack.includes(value)) throw new TypeError('Converting circular structure to JSON');
  stack.push(value);
  let out: Holder;
  if (Array.isArray(value)) {
    const list: unknown[] = new Array(value.length);
    for (let i = 0; i < value.length; i += 1) {
      const v = copyValue(String(i), value[i], stack);
      list[i] = v === undefined ? null : v;
    }
    out = list;
  } else {
    const record: Record<string, unknown> = {};
    const source = value as Record<string, unknown>;
    for (const key of Object.keys(source)) {
      const v = copyValue(key, source[key], stack);
      if (v === undefined) continue;
      // JSON.parse makes "__proto__" an own key; an assignment would set the prototype instead.
      if (key === '__proto__') {
        Object.defineProperty(record, key, { value: v, writable: true, enumerable: true, configurable: true });
      } else {
        record[key] = v;
      }
    }
    out = record;
  }
  stack.pop();
  return out;
}

/** The document as its JSON text would give it back; `undefined` when the writer would write nothing. */
export function deepCopy<T>(value: T): T {
  return copyValue('', value, []) as T;
}
