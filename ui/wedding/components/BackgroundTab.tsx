// The "Fond" tab: page colour and swatches, texture, and the background photo with its controls.
import { ImagePlus } from 'lucide-react';
import { documentDefaults } from '../model/document';
import { percent, shown } from '../pageOps';
import { weddingSwatches, weddingTextures } from '../texts';
import type { Wedding } from '../useWedding';
import { Slider } from './Slider';

export function BackgroundTab({ wedding, onImport }: { wedding: Wedding; onImport(): void }) {
  const { state, actions } = wedding;
  const { doc } = state;
  const brightness = shown(doc.backgroundBrightness, documentDefaults.backgroundBrightness);
  return (
    <>
      <label>
        Couleur de la page
        <input type="color" className="wedding-color" value={doc.background} onChange={(e) => actions.setPage({ background: e.target.value })} />
      </label>
      <div className="wedding-swatches">
        {weddingSwatches.map((color) => (
          <button
            key={color}
            type="button"
            title={color}
            className={doc.background === color ? 'active' : undefined}
            style={{ background: color }}
            onClick={() => actions.setPage({ background: color })}
          />
        ))}
      </div>
      <label>
        Texture
        <select value={doc.texture} onChange={(e) => actions.setPage({ texture: e.target.value })}>
          {weddingTextures.map((t) => (
            <option key={t.value} value={t.value}>
              {t.label}
            </option>
          ))}
        </select>
      </label>
      <button type="button" className="wedding-add" onClick={onImport}>
        <ImagePlus size={15} /> Importer une photo comme fond
      </button>
      {doc.backgroundImage ? (
        <>
          <Slider
            caption={
              <>
                Luminosité de la photo de fond <b>{brightness} %</b>
              </>
            }
            min={20}
            max={180}
            value={brightness}
            onValue={(v) => actions.setPage({ backgroundBrightness: v })}
          />
          <button type="button" className="wedding-remove-bg" onClick={() => actions.setPage({ backgroundBrightness: 100 })}>
            Rétablir la luminosité
          </button>
          <Slider
            caption="Visibilité de l’image"
            min={10}
            max={100}
            value={percent(doc.backgroundOpacity, documentDefaults.backgroundOpacity)}
            onValue={(v) => actions.setPage({ backgroundOpacity: v / 100 })}
          />
          <button type="button" className="wedding-remove-bg" onClick={() => actions.setPage({ backgroundImage: null })}>
            Retirer l’image de fond
          </button>
        </>
      ) : null}
    </>
  );
}
