import { Plus, Scissors } from 'lucide-react';
import { useMemo } from 'react';
import { frameCategories } from '../../../frames/frameCatalog';
import { filterFrames } from '../../../frames/frameFilter';
import type { FrameLayer } from '../../../frames/types';
import { frameCutCommands } from '../../asyncCommands';
import { commands, isEdgePiece, isFramePiece, solidFrameColors, type CommandId } from '../../commands';
import { selectedLayer as findSelectedLayer, type DecorationState } from '../../state';
import type { DecorationActions } from '../../useDecoration';
import { CommandIcon } from '../icons';
import { FrameCards } from './FrameCards';
import { FrameStack } from './FrameStack';

interface Props {
  state: DecorationState;
  category: string;
  search: string;
  actions: DecorationActions;
  onPickCustomFrame(): void;
}

export function FramesTab({ state, category, search, actions, onPickCustomFrame }: Props) {
  const { doc } = state;
  const { frames, counter } = useMemo(() => filterFrames(category, search), [category, search]);
  const layer = findSelectedLayer(state);
  const pieces = doc.items.filter(isFramePiece);
  const run = (id: CommandId) => actions.run(id);
  const style = (patch: Partial<Pick<FrameLayer, 'thickness' | 'color' | 'strokeMm'>>) => actions.updateLayer(patch);

  return (
    <>
      <div className="section-heading">
        Choisir un cadre <span>{counter}</span>
      </div>
      <input
        type="search"
        className="frame-search"
        placeholder="Rechercher un cadre…"
        value={search}
        onChange={(e) => actions.setSettings({ frameSearch: e.target.value })}
      />
      <select
        className="category-select"
        value={category}
        onChange={(e) => actions.setSettings({ frameCategory: e.target.value })}
      >
        {frameCategories.map((c) => (
          <option key={c} value={c}>
            {c}
          </option>
        ))}
      </select>
      <FrameStack
        layers={doc.frameLayers}
        selectedLayer={layer}
        onSelect={actions.selectLayer}
        onRemove={() => run('removeLayer')}
        onStyle={style}
      />
      <div className="frame-edit-tools">
        <b>
          <Scissors size={15} />
          Modifier le cadre choisi
        </b>
        {frameCutCommands.map((c) => (
          <button
            key={c.id}
            type="button"
            className={c.className}
            disabled={!c.enabled(state)}
            onClick={() => void actions.cutFrame(c.id)}
          >
            <CommandIcon name={c.icon} size={15} />
            {c.label}
          </button>
        ))}
        <small>Chaque partie devient mobile, redimensionnable et supprimable.</small>
      </div>
      {pieces.length > 0 ? (
        <div className="frame-active-note">
          <p>Cadre personnalisé : cliquez sur une partie directement sur l’image.</p>
          {pieces.some(isEdgePiece) ? (
            <button type="button" onClick={() => run('keepCornersOnly')}>
              {commands.keepCornersOnly.label}
            </button>
          ) : null}
        </div>
      ) : null}
      <button type="button" className="import-more" onClick={onPickCustomFrame}>
        <Plus size={16} />
        Importer mon cadre transparent
      </button>
      <div className="section-heading extra">Cadres unis · couleur libre</div>
      <div className="solid-frame-choices">
        {solidFrameColors.map((color) => (
          <button
            key={color}
            type="button"
            title={`Cadre ${color}`}
            aria-label={`Cadre ${color}`}
            className={layer?.asset === 'solid' && layer.color === color ? 'active' : undefined}
            style={{ borderColor: color }}
            onClick={() => actions.addSolidFrame(color)}
          />
        ))}
      </div>
      <FrameCards
        frames={frames}
        selectedFrameId={layer?.asset}
        noFrameSelected={doc.frameLayers.length === 0 && pieces.length === 0}
        onChoose={actions.chooseFrame}
        onNoFrame={actions.noFrame}
      />
    </>
  );
}
