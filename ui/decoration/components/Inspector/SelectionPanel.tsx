import { ImagePlus, Move, Type } from 'lucide-react';
import type { DecorationItem } from '../../model';
import { commands, type CommandId } from '../../commands';
import type { DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { CommandButton } from '../CommandButton';
import { EraserControls } from './EraserControls';
import { TextControls } from './TextControls';

const quickActions: readonly { id: CommandId; className?: string }[] = [
  { id: 'rotate' },
  { id: 'mirror' },
  { id: 'duplicate' },
  { id: 'remove', className: 'danger' },
  { id: 'front' },
  { id: 'back' },
];

function kindTitle(item: DecorationItem): string {
  if (item.kind === 'text') return 'Texte';
  return item.role === 'frame-part' ? 'Partie du cadre' : 'Image / décoration';
}

interface Props {
  item: DecorationItem;
  state: DecorationState;
  actions: DecorationActions;
}

export function SelectionPanel({ item, state, actions }: Props) {
  const run = actions.run;
  const part = item.kind === 'image' && item.role === 'frame-part' ? item.part : undefined;
  return (
    <>
      <div className="selection-title">
        <span className="selection-icon">{item.kind === 'text' ? <Type size={20} /> : <ImagePlus size={20} />}</span>
        <div>
          <strong>{kindTitle(item)}</strong>
          <small>{part ?? 'Élément sélectionné'}</small>
        </div>
      </div>
      <p className="hint-line">
        <Move size={17} />
        Glissez pour déplacer. Tirez un coin pour agrandir. La poignée ronde fait pivoter.
      </p>
      {item.kind === 'image' && item.role === 'photo' ? (
        <div className="photo-fit-actions">
          <div className="inspector-section">AJUSTEMENT À LA PAGE</div>
          <button type="button" onClick={() => run('fitCover')}>
            {commands.fitCover.label}
          </button>
          <button type="button" onClick={() => run('fitContain')}>
            {commands.fitContain.label}
          </button>
          <small>Proportions conservées. Vous pouvez ensuite déplacer la photo.</small>
        </div>
      ) : null}
      {item.kind === 'image' ? <EraserControls item={item} state={state} actions={actions} /> : null}
      <div className="inspector-section">ACTIONS RAPIDES</div>
      <div className="action-grid">
        {quickActions.map((a) => (
          <CommandButton key={a.id} id={a.id} state={state} run={run} className={a.className} />
        ))}
      </div>
      {item.kind === 'text' ? <TextControls item={item} state={state} actions={actions} /> : null}
    </>
  );
}
