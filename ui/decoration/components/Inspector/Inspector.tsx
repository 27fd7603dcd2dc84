// The right column: the controls of the selected item, or the empty state.
import { selectedItem, type DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { EmptyInspector } from './EmptyInspector';
import { SelectionPanel } from './SelectionPanel';

export function Inspector({ state, actions }: { state: DecorationState; actions: DecorationActions }) {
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
}
