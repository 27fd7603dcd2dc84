import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

// Markup picks its look only through the style sheet's classes: a class written in a component
// that no rule names is a typo or a look that was never written.
const UI = fileURLToPath(new URL('..', import.meta.url));
const STYLES = fileURLToPath(new URL('.', import.meta.url));

function files(dir: string, ending: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const path = join(dir, e.name);
    if (e.isDirectory()) return e.name === 'node_modules' ? [] : files(path, ending);
    return e.name.endsWith(ending) && !e.name.includes('.test.') ? [path] : [];
  });
}

function sheetClasses(css: string): Set<string> {
  const bare = css.replace(/\/\*[\s\S]*?\*\//g, '');
  return new Set([...bare.matchAll(/\.(-?[_a-zA-Z][\w-]*)/g)].map((m) => m[1]));
}

/** The expression of each className={…}, braces balanced. */
function braced(source: string, from: number): string {
  let depth = 0;
  for (let i = from; i < source.length; i++) {
    if (source[i] === '{') depth++;
    else if (source[i] === '}' && --depth === 0) return source.slice(from + 1, i);
  }
  return '';
}

function markupClasses(source: string): string[] {
  const found: string[] = [];
  const take = (text: string) =>
    found.push(...text.split(/\s+/).filter((t) => /^[a-z][a-z0-9-]*$/.test(t)));
  for (const m of source.matchAll(/className=(?:"([^"]*)"|'([^']*)'|\{)/g)) {
    if (m[1] !== undefined || m[2] !== undefined) {
      take(m[1] ?? m[2]);
      continue;
    }
    // A template's interpolations are read as expressions of their own; literals compared
    // against (kind === 'text') are values, not classes.
    const expr = braced(source, m.index! + m[0].length - 1)
      .replace(/\$\{([^}]*)\}/g, '` $1 `')
      .replace(/[!=]==?\s*(['"`])[^'"`]*\1/g, '')
      .replace(/(['"`])[^'"`]*\1\s*[!=]==?/g, '');
    for (const lit of expr.matchAll(/(['"`])([^'"`]*)\1/g)) take(lit[2]);
  }
  return found;
}

describe('class names of the markup', () => {
  it('reads literal, conditional and template class names but not compared values', () => {
    const source = `
      <div className="app topbar" />
      <button className={on ? 'active' : ''} />
      <span className={\`asset-card \${chosen ? 'selected' : ''}\`} />
      <i className={kind === 'text' ? 'wide-action' : "zoom"} />`;
    expect(markupClasses(source)).toEqual(['app', 'topbar', 'active', 'asset-card', 'selected', 'wide-action', 'zoom']);
    expect([...sheetClasses('.a .b-c:hover, x.d { width: 1.5px } /* .e */ .f>.g')]).toEqual(['a', 'b-c', 'd', 'f', 'g']);
  });

  it('has a rule in the style sheet for every class a component names', () => {
    const sheet = sheetClasses(files(STYLES, '.css').map((f) => readFileSync(f, 'utf8')).join('\n'));
    const missing = files(UI, '.tsx').flatMap((file) =>
      markupClasses(readFileSync(file, 'utf8'))
        .filter((c) => !sheet.has(c))
        .map((c) => `${relative(UI, file)}: ${c}`),
    );
    expect([...new Set(missing)]).toEqual([]);
  });
});
