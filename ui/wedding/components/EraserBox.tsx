// An image's eraser box: the switch, the brushes while it is on, and the restore button.
import { Eraser } from 'lucide-react';
import type { WeddingImageItem } from '../model/items';
import { eraserBrushes } from '../texts';
import type { Wedding } from '../useWedding';
import { commandLabel, commands } from '../commands';

export function EraserBox({ item, wedding }: { item: WeddingImageItem; wedding: Wedding }) {
  const { state, actions } = wedding;
  return (
    <div className="wedding-eraser">
      <span>
        <Eraser size={15} /> RETOUCHER SUR LA PAGE
      </span>
      <button type="button" className={state.eraserOn ? 'active' : undefined} onClick={() => actions.run('eraser')}>
        {commandLabel(commands.eraser, state)}
      </button>
      {state.eraserOn ? (
        <>
          <div className="wedding-brush">
            {eraserBrushes.map((b) => (
              <button key={b.label} type="button" className={state.brushSize === b.size ? 'active' : undefined} onClick={() => actions.setBrush(b.size)}>
                {b.label}
              </button>
            ))}
          </div>
          <p>Frottez sur l’image pour retirer la partie voulue.</p>
        </>
      ) : null}
      {Array.isArray(item.erasures) && item.erasures.length > 0 ? (
        <button type="button" onClick={() => actions.run('restore')}>
          Restaurer la partie effacée
        </button>
      ) : null}
    </div>
  );
}
