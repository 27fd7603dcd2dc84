// The "Bordures" tab: search and category, the border grid, the own border, the border's settings
// by kind, and the detach group.
import { ImagePlus, Search } from 'lucide-react';
import { memo } from 'react';
import { frameThumbSrc } from '../../frames/frameThumbs';
import { commands } from '../commands';
import { borderCategories, borderKind, chosenBorder, filterBorders, noBorderId, type BorderEntry } from '../model/borders';
import { documentDefaults } from '../model/document';
import { percent, shown } from '../pageOps';
import type { Wedding } from '../useWedding';
import { CommandButton } from './CommandButton';
import { Slider } from './Slider';

const detachButtons = [
  { mode: 'entier', label: 'Bordure entière mobile' },
  { mode: 'parties', label: 'Séparer en 8 parties' },
  { mode: 'coins', label: 'Garder 4 coins mobiles' },
] as const;

/** A colour shows its line in an empty box, an image the image fitted inside, "none" its words. */
function BorderThumb({ entry }: { entry: BorderEntry }) {
  const kind = borderKind(entry);
  if (kind === 'solid' || kind === 'line') {
    const style = { border: `${kind === 'solid' ? 9 : 4}px ${kind === 'solid' ? 'solid' : 'double'} ${entry.color}`, boxSizing: 'border-box' as const };
    return <span className="wedding-border-thumb" style={style} />;
  }
  if (kind === 'image') {
    return (
      <span className="wedding-border-thumb">
        <img src={frameThumbSrc({ src: entry.src! })} alt="" loading="lazy" decoding="async" />
      </span>
    );
  }
  return <span className="wedding-border-thumb">Sans bordure</span>;
}

const BorderGrid = memo(function BorderGrid({
  entries,
  current,
  onChoose,
}: {
  entries: readonly BorderEntry[];
  current: string;
  onChoose(entry: BorderEntry): void;
}) {
  return (
    <div className="wedding-border-grid">
      {entries.map((entry) => (
        <button key={entry.id} type="button" className={entry.id === current ? 'active' : undefined} onClick={() => onChoose(entry)}>
          <BorderThumb entry={entry} />
          <span>{entry.title}</span>
        </button>
      ))}
    </div>
  );
});

export function BordersTab({ wedding, onImport }: { wedding: Wedding; onImport(): void }) {
  const { state, actions } = wedding;
  const { doc } = state;
  const entries = filterBorders(state.borderCategory, state.borderSearch);
  const kind = borderKind(chosenBorder(doc));
  const solid = kind === 'solid';
  const hasPieces = commands.removeBorderPieces.enabled(state);
  const solidMm = shown(doc.solidBorderMm, documentDefaults.solidBorderMm);
  return (
    <>
      <div className="wedding-search">
        <Search size={15} />
        <input
          type="search"
          placeholder="Chercher une bordure…"
          value={state.borderSearch}
          onChange={(e) => actions.setSettings({ borderSearch: e.target.value })}
        />
      </div>
      <select className="wedding-category" value={state.borderCategory} onChange={(e) => actions.setSettings({ borderCategory: e.target.value })}>
        {borderCategories.map((c) => (
          <option key={c} value={c}>
            {c}
          </option>
        ))}
      </select>
      <BorderGrid entries={entries} current={doc.border} onChoose={actions.chooseBorder} />
      {hasPieces ? <CommandButton id="removeBorderPieces" state={state} run={actions.run} className="wedding-remove-bg" /> : null}
      <button type="button" className="wedding-add" onClick={onImport}>
        <ImagePlus size={15} /> Importer ma bordure PNG
      </button>
      {solid ? (
        <>
          <label>
            Couleur du cadre uni
            <input type="color" className="wedding-color" value={doc.solidColor} onChange={(e) => actions.setPage({ solidColor: e.target.value })} />
          </label>
          <Slider
            caption={`Épaisseur · ${solidMm.toFixed(1)} mm`}
            min={0.5}
            max={15}
            step={0.5}
            value={solidMm}
            onValue={(v) => actions.setPage({ solidBorderMm: v })}
          />
        </>
      ) : doc.border !== noBorderId && kind !== 'line' ? (
        <Slider
          caption={`Épaisseur du décor · ${percent(doc.borderThickness, documentDefaults.borderThickness)} %`}
          min={30}
          max={170}
          value={percent(doc.borderThickness, documentDefaults.borderThickness)}
          onValue={(v) => actions.setPage({ borderThickness: v / 100 })}
        />
      ) : null}
      <div className="wedding-detach">
        {detachButtons.map((b) => (
          <button key={b.mode} type="button" disabled={doc.border === noBorderId} onClick={() => void actions.detachBorder(b.mode)}>
            {b.label}
          </button>
        ))}
      </div>
      <p className="wedding-small">Déplacez, agrandissez, gommez ou supprimez chaque partie directement sur le papier.</p>
      {solid ? null : (
        <Slider
          caption="Échelle de la bordure"
          min={75}
          max={120}
          value={percent(doc.borderScale, documentDefaults.borderScale)}
          onValue={(v) => actions.setPage({ borderScale: v / 100 })}
        />
      )}
      <Slider
        caption="Opacité"
        min={20}
        max={100}
        value={percent(doc.borderOpacity, documentDefaults.borderOpacity)}
        onValue={(v) => actions.setPage({ borderOpacity: v / 100 })}
      />
    </>
  );
}
