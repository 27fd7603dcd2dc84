// How deep a document read from a file may nest. Every history step and every save copies the
// whole document, recursively; a file nested deeper than any document could make every copy
// overflow the stack, so the openings refuse it.

/** Levels of records and lists a document may hold; the program's own files use five. */
export const maxNesting = 200;

/** Whether the value holds records or lists more than `limit` levels deep (no recursion). */
export function nestedDeeperThan(value: unknown, limit = maxNesting): boolean {
  const pending: [unknown, number][] = [[value, 0]];
  while (pending.length > 0) {
    const [v, depth] = pending.pop()!;
    if (v === null || typeof v !== 'object') continue;
    if (depth >= limit) return true;
    for (const child of Object.values(v)) if (child !== null && typeof child === 'object') pending.push([child, depth + 1]);
  }
  return false;
}
