import { describe, expect, it } from 'vitest';
import { History } from './history';

interface Doc {
  n: number;
  note?: string;
}

function historyAfter(commits: number) {
  const h = new History<Doc>({ n: 0 });
  for (let i = 1; i <= commits; i += 1) h.commit({ n: i });
  return h;
}

describe('History', () => {
  it('after 61 commits goes back 60 steps and no further: the first document is lost', () => {
    const h = historyAfter(61);
    let undos = 0;
    while (h.undo()) undos += 1;
    expect(undos).toBe(60);
    expect(h.current).toEqual({ n: 1 });
    expect(h.undoDepth + h.redoDepth).toBe(60);
  });

  it('undo, then a commit, empties the redo stack', () => {
    const h = historyAfter(3);
    h.undo();
    h.undo();
    expect(h.canRedo).toBe(true);
    h.commit({ n: 9 });
    expect(h.canRedo).toBe(false);
    expect(h.redo()).toBe(false);
    expect(h.current).toEqual({ n: 9 });
  });

  it('undo then redo gives back exactly the document before the undo; the stacks hold copies', () => {
    const h = new History<Doc>({ n: 0 });
    const second: Doc = { n: 1, note: 'été' };
    h.commit(second);
    h.commit({ n: 2 });
    h.undo();
    expect(h.current).toEqual(second);
    expect(h.current).not.toBe(second);
    const before = h.current;
    h.undo();
    h.redo();
    expect(h.current).toEqual(before);
    expect(h.undo()).toBe(true);
    expect(h.undo()).toBe(false);
    expect(h.current).toEqual({ n: 0 });
  });

  it('a replaced document makes no step; record() makes the step that undo brings back', () => {
    const h = new History<Doc>({ n: 0 });
    const before = h.current;
    h.replace({ n: 1 });
    h.replace({ n: 2 });
    expect(h.canUndo).toBe(false);
    h.record(before);
    expect([h.current.n, h.undoDepth]).toEqual([2, 1]);
    h.undo();
    expect(h.current).toEqual({ n: 0 });
    expect(h.redo()).toBe(true);
    expect(h.current).toEqual({ n: 2 });
  });

  it('an equal document still commits a step; listeners hear every change', () => {
    const h = new History<Doc>({ n: 0 });
    let heard = 0;
    const off = h.subscribe(() => (heard += 1));
    h.commit({ ...h.current });
    h.undo();
    h.undo(); // nothing to undo: no change
    h.redo();
    off();
    h.commit({ n: 5 });
    expect([h.undoDepth, heard]).toEqual([2, 3]);
  });
});
