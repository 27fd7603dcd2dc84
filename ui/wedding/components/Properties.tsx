// The right panel: the selected item's controls by kind, or the empty card; the printing tip.
import { ImagePlus, Type } from 'lucide-react';
import { itemName } from '../commands';
import type { WeddingImageItem, WeddingTextItem } from '../model/items';
import { percent } from '../pageOps';
import { selectedItem } from '../state';
import type { Wedding } from '../useWedding';
import { CommandButton } from './CommandButton';
import { EraserBox } from './EraserBox';
import { Slider } from './Slider';
import { TextControls } from './TextControls';

const actionIds = ['rotate', 'duplicate', 'forward', 'backward'] as const;

export function Properties({ wedding }: { wedding: Wedding }) {
  const { state, actions } = wedding;
  const item = selectedItem(state);
  return (
    <aside className="wedding-properties">
      <div className="wedding-sidebar-heading">
        PERSONNALISATION
        <p>Choisissez un texte ou un décor sur la page.</p>
      </div>
      {item ? (
        <>
          <div className="wedding-selected">
            {item.kind === 'text' ? <Type size={20} /> : <ImagePlus size={20} />}
            <span>{itemName(item)}</span>
          </div>
          <p className="wedding-small">Glissez l’élément ; tirez ses coins pour changer la taille. La poignée ronde sert à le pivoter.</p>
          {item.kind === 'text' ? (
            <TextControls item={item as WeddingTextItem} actions={actions} />
          ) : (
            <EraserBox item={item as WeddingImageItem} wedding={wedding} />
          )}
          <Slider caption="Opacité" min={20} max={100} value={percent(item.opacity, 1)}
            onValue={(v) => actions.updateItem(item.id, { opacity: v / 100 })} />
          <div className="wedding-actions">
            {actionIds.map((id) => (
              <CommandButton key={id} id={id} state={state} run={actions.run} />
            ))}
            <CommandButton id="remove" state={state} run={actions.run} className="danger" />
          </div>
        </>
      ) : (
        <div className="wedding-empty">
          <span>❀</span>
          <strong>Votre faire-part</strong>
          <p>Toutes les lignes sont modifiables. Cliquez sur une ligne pour ajuster son style, puis déplacez-la sur la page.</p>
        </div>
      )}
      <div className="wedding-tip">
        Pour imprimer aux dimensions choisies, exportez le PDF puis sélectionnez « taille réelle / 100 % » dans l’impression.
      </div>
    </aside>
  );
}
