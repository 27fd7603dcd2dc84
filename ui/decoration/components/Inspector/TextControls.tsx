import type { DecorationTextItem } from '../../model';
import { decorationFonts, textDefaults } from '../../commands';
import type { DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { CommandButton } from '../CommandButton';

interface Props {
  item: DecorationTextItem;
  state: DecorationState;
  actions: DecorationActions;
}

export function TextControls({ item, state, actions }: Props) {
  return (
    <>
      <div className="inspector-section">TEXTE</div>
      <CommandButton id="editText" state={state} run={actions.run} className="wide-action" />
      <div className="font-row">
        <select value={item.font || textDefaults.font} onChange={(e) => actions.setTextStyle({ font: e.target.value })}>
          {decorationFonts.map((f) => (
            <option key={f.value} value={f.value}>
              {f.label}
            </option>
          ))}
        </select>
        <input
          type="color"
          title="Couleur du texte"
          value={item.color || textDefaults.color}
          onChange={(e) => actions.setTextStyle({ color: e.target.value })}
        />
      </div>
      <div className="font-size">
        <CommandButton id="textSmaller" state={state} run={actions.run} />
        <CommandButton id="textLarger" state={state} run={actions.run} />
      </div>
    </>
  );
}
