// The history against a plain model of two stacks of file texts, over random runs of edits,
// drags, undos and redos.
import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { History, historyLimit } from './history';
import { propertyRuns } from './testing/hostileFiles';

type Doc = { v: unknown };
const doc = fc.jsonValue({ maxDepth: 3 }).map((v) => ({ v }));
const op = fc.oneof(
  { weight: 4, arbitrary: doc.map((d) => ({ kind: 'commit' as const, d })) },
  { weight: 1, arbitrary: doc.map((d) => ({ kind: 'drag' as const, d })) },
  { weight: 3, arbitrary: fc.constant({ kind: 'undo' as const }) },
  { weight: 2, arbitrary: fc.constant({ kind: 'redo' as const }) },
);
const text = (d: Doc) => JSON.stringify(d);

describe('history invariants', () => {
  it('holds at most 60 documents, follows the model, and undo then redo gives the document back', () => {
    fc.assert(
      fc.property(doc, fc.array(op, { maxLength: 200 }), (first, ops) => {
        const h = new History<Doc>(first);
        const model = { undo: [] as string[], redo: [] as string[], current: text(first) };
        const push = (t: string) => {
          model.undo.push(t);
          if (model.undo.length > historyLimit) model.undo.shift();
          model.redo = [];
        };
        for (const o of ops) {
          if (o.kind === 'commit') {
            push(model.current);
            model.current = text(o.d);
            h.commit(o.d);
          } else if (o.kind === 'drag') {
            // A drag shows its steps with `replace`, then records where it started.
            const start = h.current;
            h.replace(o.d);
            h.record(start);
            push(model.current);
            model.current = text(o.d);
          } else if (o.kind === 'undo') {
            const before = text(h.current);
            expect(h.undo()).toBe(model.undo.length > 0);
            if (model.undo.length > 0) {
              model.redo.push(model.current);
              model.current = model.undo.pop()!;
              // Redo straight away gives the document back exactly, then undo again.
              expect(h.redo()).toBe(true);
              expect(text(h.current)).toBe(before);
              expect(h.undo()).toBe(true);
            }
          } else {
            expect(h.redo()).toBe(model.redo.length > 0);
            if (model.redo.length > 0) {
              model.undo.push(model.current);
              model.current = model.redo.pop()!;
            }
          }
          expect(h.undoDepth + h.redoDepth).toBeLessThanOrEqual(historyLimit);
          expect([h.undoDepth, h.redoDepth, text(h.current)]).toEqual([model.undo.length, model.redo.length, model.current]);
        }
      }),
      { numRuns: propertyRuns },
    );
  });
});
