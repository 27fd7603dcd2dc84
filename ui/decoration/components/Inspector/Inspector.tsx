// The right column: the controls of the selected item, or the empty state.
import { memo } from 'react';
import { selectedItem, type DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { EmptyInspector } from './EmptyInspector';
import { SelectionPanel } from './SelectionPanel';

interface Props {
  state: DecorationState;
  actions: DecorationActions;
}

/** The same value, records and lists compared by their contents. */
function same(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((k) => same((a as Record<string, unknown>)[k], (b as Record<string, unknown>)[k]));
}

/**
 * The column shows the selected item and the workspace's flags, nothing else of the document:
 * it is not drawn again when another part changes (each step of a frame slider makes a new
 * document, its items copied unchanged).
 */
function showsTheSame(before: Props, after: Props): boolean {
  if (before.actions !== after.actions) return false;
  const { doc: _a, ...flagsBefore } = before.state;
  const { doc: _b, ...flagsAfter } = after.state;
  return same(flagsBefore, flagsAfter) && same(selectedItem(before.state), selectedItem(after.state));
}

export const Inspector = memo(function Inspector({ state, actions }: Props) {
  const item = selectedItem(state);
  return (
    <aside className="inspector">
      <div className="inspector-header">
        VOTRE CRÉATION
        <p>Tout se manipule sur l’image</p>
      </div>
      {item ? <SelectionPanel item={item} state={state} actions={actions} /> : <EmptyInspector />}
      <div className="inspector-bottom">
        <strong>Conseil</strong>
        <p>Une photo nette donne un meilleur résultat sur les grands formats comme A3.</p>
      </div>
    </aside>
  );
}, showsTheSame);
