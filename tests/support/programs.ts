// Where the programs the tests drive are on this machine: an environment override first, then
// PATH or pkg-config, never a fixed folder.
import { execFileSync } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';

/** The first executable `name` on PATH; the bare name when there is none (spawning it then fails with ENOENT). */
export function onPath(name: string, path = process.env.PATH ?? ''): string {
  for (const dir of path.split(delimiter)) {
    if (!dir) continue;
    const candidate = join(dir, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not here
    }
  }
  return name;
}

/** A variable of an installed pkg-config module, or undefined without the module or pkg-config. */
export function pkgConfigVariable(module: string, variable: string): string | undefined {
  try {
    const value = execFileSync('pkg-config', [`--variable=${variable}`, module], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
    return value || undefined;
  } catch {
    return undefined;
  }
}
