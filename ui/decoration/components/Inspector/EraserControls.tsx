import type { DecorationImageItem } from '../../model';
import { eraserBrushes } from '../../commands';
import type { DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { CommandButton } from '../CommandButton';

interface Props {
  item: DecorationImageItem;
  state: DecorationState;
  actions: DecorationActions;
}

export function EraserControls({ item, state, actions }: Props) {
  return (
    <div className="eraser-controls">
      <div className="inspector-section">GOMME SUR L’IMAGE</div>
      <CommandButton
        id="toggleEraser"
        state={state}
        run={actions.run}
        iconSize={17}
        className={state.eraserOn ? 'eraser-toggle active' : 'eraser-toggle'}
      />
      {state.eraserOn ? (
        <>
          <div className="brush-choices">
            {eraserBrushes.map((brush) => (
              <button
                key={brush.label}
                type="button"
                className={brush.size === state.brushSize ? 'active' : undefined}
                onClick={() => actions.setBrush(brush.size)}
              >
                {brush.label}
              </button>
            ))}
          </div>
          <p className="eraser-note">Frottez sur la décoration. La photo derrière reste intacte.</p>
        </>
      ) : null}
      {(item.erasures?.length ?? 0) > 0 ? (
        <CommandButton id="restoreErasures" state={state} run={actions.run} className="reset-erasures" />
      ) : null}
    </div>
  );
}
